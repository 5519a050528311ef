// Pictures of the window for a reader of each language, not a test: the
// window with the longest shipped place chosen, three places pinned and Day
// and Night on; the same at another moment (the banner's second line); the
// wakeup panel with an alarm set; the About box; the message of a shared
// working hour that is not there; and the help page as a plain browser shows
// it. One PNG each, "<language>-<scene>.png", in the folder given. The
// language comes from the catalogues, as in the program; the size from
// QT_SCALE_FACTOR.
// Usage: mainwindow_screenshots OUT-FOLDER PROGRAM-FOLDER [LANGUAGE...]
//   (PROGRAM-FOLDER: where the program and its help pages are built;
//    languages: en de es fr it ja nl pl pt_BR by default)
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "aboutbox/about.h"
#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"
#include "toolkit/translations.h"

using testsupport::ui;

namespace {

void Save(QWidget& widget, const QString& folder, const QString& language, const char* scene) {
    const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, language, QString::fromLatin1(scene));
    if (!widget.grab().save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// The top-level window of class T that is showing, other than `besides`.
template <class T>
T* Showing(const QWidget* besides) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(top); found != nullptr && found != besides && found->isVisible())
            return found;
    return nullptr;
}

void Pictures(const QString& folder, const QString& programFolder, const QString& language) {
    // As the program installs its catalogues (and Qt's) for the desktop's
    // language; the language is then the program's.
    const QString installed = toolkit::InstallTranslations(*qApp, QLocale(language));
    if (installed != (language == QLatin1String("en") ? QString() : language)) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(language));
        return;
    }
    {
        testsupport::WindowServices fakes;
        fakes.clock.SetInstant(testsupport::GmtSeconds(2027, 6, 1, 12, 0));
        const auto save = [&fakes](const char* key, const QString& value) {
            fakes.settings.SaveSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                       QString::fromLatin1(key), value);
        };
        // The longest list text of the shipped places, chosen and pinned
        // with two places that share no working hour with it and London.
        const std::vector<windowlogic::Place> places = testsupport::PlacesIn(testsupport::SourceDir() / "assets");
        std::size_t longest = 0;
        for (std::size_t at = 0; at < places.size(); ++at)
            if (places[at].listText.size() > places[longest].listText.size()) longest = at;
        save("Default", QString::number(longest));
        save("DayNight", QStringLiteral("1"));
        fakes.settings.SaveSettingList(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                       QStringLiteral("Pinned"),
                                       {QString::fromStdString(places[longest].listText),
                                        QStringLiteral("Honolulu (Hawaii, USA)"), QStringLiteral("Tokyo (Japan)"),
                                        QStringLiteral("London (UK)")});
        TimeboxServices services = fakes.For(testsupport::SourceDir() / "assets");
        services.messageBox = nullptr;  // the real message box, to be seen
        auto window = std::make_unique<Timebox>(std::move(services));
        ui(window).Timer1()->SetEnabled(false);
        window->show();
        window->activateWindow();
        testsupport::WaitUntil([&window] { return window->isActiveWindow(); });
        Save(*window, folder, language, "window");

        // The map takes the moment's keys.
        QTest::keyClick(ui(window).Picture1(), Qt::Key_Right);
        QTest::keyClick(ui(window).Picture1(), Qt::Key_Right);
        Save(*window, folder, language, "moment");
        QTest::keyClick(ui(window).Picture1(), Qt::Key_Home);

        QTest::keyClick(window.get(), Qt::Key_F3);
        if (QMessageBox* box = Showing<QMessageBox>(window.get()); box != nullptr) {
            (void)QTest::qWaitForWindowExposed(box);
            Save(*box, folder, language, "message");
            box->close();
        }

        ui(window).mAbout()->trigger();
        if (aboutbox::About* about = Showing<aboutbox::About>(window.get()); about != nullptr) {
            (void)QTest::qWaitForWindowExposed(about);
            Save(*about, folder, language, "about");
            about->close();
        }

        ui(window).mWakeup()->trigger();
        ui(window).AlarmTime()->setFocus();
        ui(window).AlarmTime()->selectAll();
        QTest::keyClicks(window.get(), QStringLiteral("06:30 am"));
        QTest::mouseClick(ui(window).Command3(), Qt::LeftButton);  // Set
        Save(*window, folder, language, "panel");
    }

    // The help page of the language, as Help Topics finds it.
    QTextBrowser browser;
    browser.resize(760, 1000);
    browser.setSource(QUrl::fromLocalFile(toolkit::ProgramHelpPage(programFolder)));
    browser.show();
    (void)QTest::qWaitForWindowExposed(&browser);
    Save(browser, folder, language, "help");
    // A translator takes itself off the application when deleted.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete translator;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT-FOLDER PROGRAM-FOLDER [LANGUAGE...]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString programFolder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    QStringList languages;
    for (int at = 3; at < argc; ++at) languages << QString::fromLatin1(argv[at]);
    if (languages.isEmpty())
        languages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                     QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("nl"), QStringLiteral("pl"),
                     QStringLiteral("pt_BR")};
    for (const QString& language : languages) Pictures(folder, programFolder, language);
    return 0;
}
