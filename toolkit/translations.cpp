#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace toolkit {

std::string TranslateText(const char* context, const char* source, const char* disambiguation, int count) {
    return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

QString InstallTranslations(QCoreApplication& application, const QString& dataFolder) {
    const QLocale desktop = QLocale::system();  // its uiLanguages() follow LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    auto* own = new QTranslator(&application);
    // load() tries each of the desktop's languages in turn ("de_AT", "de").
    if (!own->load(desktop, QStringLiteral("varnelo"), QStringLiteral("_"),
                   QDir(dataFolder).filePath(QStringLiteral("translations"))) ||
        !QCoreApplication::installTranslator(own)) {
        delete own;
        return {};
    }
    auto* qt = new QTranslator(&application);
    if (!qt->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(qt))
        delete qt;
    return own->language();
}

}  // namespace toolkit
