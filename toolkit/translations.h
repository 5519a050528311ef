// The program's texts in the desktop's language: the catalogues
// varnelo_<language>.qm built into the program as resources
// (":/translations/"), chosen by the desktop's languages in order of
// preference (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and Qt's own catalogue
// for its standard buttons, from the system's Qt translations.
// The program's catalogues are never read from a file beside it: Qt's
// reader trusts a catalogue, and a damaged one would crash the program at
// its first text. A language without a catalogue falls back to English,
// whose catalogue holds only the plural forms of the counted texts (the
// source texts are English and give each once, for many); a built-in
// catalogue that cannot be used (which a sound build never has) leaves
// English too, and says so once on stderr.
// The help page comes in the same languages, as files beside the program
// (Pellicor.html in English, Pellicor_<language>.html).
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

// The language InstallTranslations put on the running application ("de",
// "pt_BR"), or the empty text for English and before it was called.
QString InstalledLanguage();

// The help page in `language` in the program's folder
// ("<folder>/Pellicor_de.html"), or the English page ("<folder>/Pellicor.html")
// for English and for a language whose page is not there.
QString HelpPagePath(const QString& programFolder, const QString& language);

// The help page the program opens and names (Help Topics, the About box):
// HelpPagePath in the language of the catalogue in use (InstalledLanguage).
QString ProgramHelpPage(const QString& programFolder);

// One text through the installed catalogues (QCoreApplication::translate),
// as UTF-8: the plain logic's words (windowlogic/words.h) are made with it.
// `count` >= 0 picks the plural form for that count and puts it for "%n".
std::string TranslateText(const char* context, const char* source, const char* disambiguation, int count);

}  // namespace toolkit
