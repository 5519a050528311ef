#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>

#include "desktopprograms.h"

namespace toolkit {

namespace {

constexpr char kEnglish[] = "en";

QString CataloguePath(const QString& language) {
    return QStringLiteral("%1/varnelo_%2.qm").arg(QLatin1String(kCatalogueFolder), language);
}

// The built-in catalogue QTranslator::load(locale, ...) would take: for each
// of the desktop's languages in turn ("de-AT"), its whole name first, then
// shorter ones ("de_AT", "de"); the empty text when none is built in.
QString CatalogueFor(const QLocale& desktop) {
    for (const QString& language : desktop.uiLanguages()) {
        QString name = language;
        name.replace(u'-', u'_');
        for (;;) {
            const QString path = CataloguePath(name);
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
    // the system's locale; load() tries each of them in turn ("de_AT", "de"),
    // English among them.
    auto* own = new QTranslator(&application);
    if (!own->load(desktop, QStringLiteral("varnelo"), QStringLiteral("_"), QLatin1String(kCatalogueFolder))) {
        // No catalogue for any of the languages is the usual English; one
        // that is built in and cannot be read is not. Either way the program
        // speaks English, with English plural forms.
        if (const QString unread = CatalogueFor(desktop); !unread.isEmpty())
            SayNotUsed(unread, "Qt cannot read it");
        const QString english = CataloguePath(QLatin1String(kEnglish));
        if (!own->load(english)) {
            SayNotUsed(english, "Qt cannot read it");
            delete own;
            return {};
        }
    }
    if (!QCoreApplication::installTranslator(own)) {
        SayNotUsed(own->filePath(), "it holds no texts");
        delete own;
        return {};
    }
    // English needs nothing of Qt's own catalogues: its buttons are English.
    if (own->language() == QLatin1String(kEnglish)) return {};
    auto* qt = new QTranslator(&application);
    if (!qt->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(qt))
        delete qt;
    return own->language();
}

QString InstalledLanguage() {
    const QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return {};
    const QString ours = QLatin1String(kCatalogueFolder) + u'/';
    for (const QTranslator* translator : application->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        if (!translator->filePath().startsWith(ours)) continue;
        const QString language = translator->language();
        return language == QLatin1String(kEnglish) ? QString() : language;
    }
    return {};
}

QString HelpPagePath(const QString& programFolder, const QString& language) {
    // A language is letters and "_" ("pt_BR"); anything else names no page.
    static const QRegularExpression kLanguage(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]+)?$"));
    if (!language.isEmpty() && language != QLatin1String(kEnglish) && kLanguage.match(language).hasMatch()) {
        const QString page = QDir(programFolder).filePath(QStringLiteral("Pellicor_%1.html").arg(language));
        if (QFileInfo(page).isFile()) return page;
    }
    return HelpFilePath(programFolder);
}

QString ProgramHelpPage(const QString& programFolder) { return HelpPagePath(programFolder, InstalledLanguage()); }

}  // namespace toolkit
