#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

namespace toolkit {

namespace {

// The built-in catalogue QTranslator::load(locale, ...) would take: for each
// of the desktop's languages in turn ("de-AT"), its whole name first, then
// shorter ones ("de_AT", "de"); the empty text when none is built in.
QString CatalogueFor(const QLocale& desktop) {
    for (const QString& language : desktop.uiLanguages()) {
        QString name = language;
        name.replace(u'-', u'_');
        for (;;) {
            const QString path = QStringLiteral("%1/varnelo_%2.qm").arg(QLatin1String(kCatalogueFolder), name);
            if (QFile::exists(path)) return path;
            const qsizetype cut = name.lastIndexOf(u'_');
            if (cut <= 0) break;
            name.truncate(cut);
        }
    }
    return {};
}

void SayNotUsed(const QString& catalogue, const char* why) {
    std::fprintf(stderr, "Varnelo: the catalogue %s was not used (%s); the texts stay in English\n",
                 catalogue.toUtf8().constData(), why);
}

}  // namespace

std::string TranslateText(const char* context, const char* source, const char* disambiguation, int count) {
    return QCoreApplication::translate(context, source, disambiguation, count).toStdString();
}

QString InstallTranslations(QCoreApplication& application, const QLocale& desktop) {
    // desktop.uiLanguages() follow LANGUAGE, LC_ALL, LC_MESSAGES, LANG for
    // the system's locale; load() tries each of them in turn ("de_AT", "de").
    auto* own = new QTranslator(&application);
    if (!own->load(desktop, QStringLiteral("varnelo"), QStringLiteral("_"), QLatin1String(kCatalogueFolder))) {
        // No catalogue for any of the languages is the usual English; one
        // that is built in and cannot be read is not.
        if (const QString unread = CatalogueFor(desktop); !unread.isEmpty())
            SayNotUsed(unread, "Qt cannot read it");
        delete own;
        return {};
    }
    if (!QCoreApplication::installTranslator(own)) {
        SayNotUsed(own->filePath(), "it holds no texts");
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
