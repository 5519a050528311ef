// The program's texts in the desktop's language: the catalogues
// varnelo_<language>.qm in the translations folder beside the program's data
// (the executable's folder), chosen by the desktop's languages in order of
// preference (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and Qt's own catalogue
// for its standard buttons. A language without a catalogue, or a catalogue
// that cannot be read, leaves the English source texts.
#pragma once

#include <QString>
#include <string>

class QCoreApplication;

namespace toolkit {

// Installs the catalogues on the application; returns the language of the
// program's catalogue in use ("de"), or the empty text for English.
QString InstallTranslations(QCoreApplication& application, const QString& dataFolder);

// One text through the installed catalogues (QCoreApplication::translate),
// as UTF-8: the plain logic's words (windowlogic/words.h) are made with it.
// `count` >= 0 picks the plural form for that count and puts it for "%n".
std::string TranslateText(const char* context, const char* source, const char* disambiguation, int count);

}  // namespace toolkit
