// The program's texts in the desktop's language: the catalogues
// varnelo_<language>.qm built into the program as resources
// (":/translations/"), chosen by the desktop's languages in order of
// preference (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and Qt's own catalogue
// for its standard buttons, from the system's Qt translations.
// The program's catalogues are never read from a file beside it: Qt's
// reader trusts a catalogue, and a damaged one would crash the program at
// its first text. A language without a catalogue leaves the English source
// texts without a word; a built-in catalogue that cannot be used (which a
// sound build never has) leaves English too, and says so once on stderr.
#pragma once

#include <QLocale>
#include <QString>
#include <string>

class QCoreApplication;

namespace toolkit {

// The folder of the built-in catalogues.
inline constexpr char kCatalogueFolder[] = ":/translations";

// Installs the catalogues on the application (as its children) for the
// languages of `desktop`; returns the language of the program's catalogue in
// use ("de"), or the empty text for English.
QString InstallTranslations(QCoreApplication& application, const QLocale& desktop = QLocale::system());

// One text through the installed catalogues (QCoreApplication::translate),
// as UTF-8: the plain logic's words (windowlogic/words.h) are made with it.
// `count` >= 0 picks the plural form for that count and puts it for "%n".
std::string TranslateText(const char* context, const char* source, const char* disambiguation, int count);

}  // namespace toolkit
