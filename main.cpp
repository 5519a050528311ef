// Varnelo: a desktop world clock. The composition root: builds the real host
// services and the places, hands them to the main window and shows it; the
// executable's folder holds maindata.dat and alarm.wav.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "locations/zonetable.h"
#include "mainwindow/timebox.h"
#include "toolkit/citydata.h"
#include "toolkit/systemclock.h"
#include "toolkit/filewriter.h"
#include "toolkit/hostlocale.h"
#include "toolkit/launcher.h"
#include "toolkit/notifications.h"
#include "toolkit/panelicon.h"
#include "toolkit/platformchoice.h"
#include "toolkit/settingsstore.h"
#include "toolkit/singleinstance.h"
#include "toolkit/sound.h"
#include "toolkit/termsignal.h"
#include "toolkit/translations.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowlogic/place.h"
#include "windowlogic/words.h"

int main(int argc, char* argv[]) {
    // On a Wayland desktop, X11 through Xwayland: there the window keeps its
    // stored place and sees itself minimised (platformchoice.h).
    if (const std::optional<std::string> chosen = toolkit::PreferredPlatform(toolkit::ProcessEnvironment))
        setenv("QT_QPA_PLATFORM", chosen->c_str(), 1);
    // Without a display Qt would abort with a long message; say it in one line.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform == nullptr || std::string_view(platform).starts_with("xcb");
    if (needsDisplay && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fputs("varnelo: no display available (DISPLAY is not set); cannot open the window.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // One program per user: a second start shows the running window and ends
    // here, before it reads or writes any setting.
    toolkit::SingleInstance instance(toolkit::SingleInstance::DefaultFolder());
    if (instance.Claim() == toolkit::SingleInstance::Start::AnotherRuns) return 0;
    // A TERM (a logout, a shutdown, kill) ends the program as File > Exit
    // does, its settings saved; the handler only wakes the event loop.
    toolkit::TermSignal termSignal;
    // The desktop's language, from the catalogues built into the program.
    toolkit::InstallTranslations(app);
    // Weekday names and date layouts follow the user's locale.
    std::setlocale(LC_ALL, "");

    // Each opens what it needs on first use (the sound server on the first
    // play, the session bus on the first notice), so start-up stays light.
    toolkit::SystemClock clock;
    toolkit::IniSettingsStore settings;
    toolkit::SystemZoneDatabase zones;
    toolkit::CanberraWavePlayer wavePlayer;
    toolkit::DBusNotifier notifier(Timebox::kTitle);
    toolkit::ProcessLauncher launcher;
    toolkit::IcuWorkWeek workWeek;
    // The cities a user can add by name, in the program's language; the
    // library is opened when the find box first opens.
    toolkit::GeonamesCityData cityData(toolkit::InstalledLanguage().toStdString());
    toolkit::DiskFileWriter fileWriter;
    // The plain logic's words in the desktop's language.
    const windowlogic::Words words = windowlogic::MakeWords(toolkit::TranslateText);
    // The places, from the place file beside the program; one that cannot be
    // read leaves the list as far as it got (empty when missing).
    const std::filesystem::path appDirectory = QCoreApplication::applicationDirPath().toStdString();
    std::vector<windowlogic::Place> places;
    {
        const auto table = std::make_unique<locations::ZoneTable>();
        const std::vector<std::string> listTexts = locations::ReadLocationFile(appDirectory / "maindata.dat", *table);
        places = windowlogic::PlacesOfTable(*table, listTexts,
                                            [&workWeek](std::string_view zone) { return workWeek.CountryOf(zone); });
    }
    Timebox window({.appDirectory = appDirectory,
                    .places = std::move(places),
                    .clock = clock,
                    .settings = settings,
                    .zones = zones,
                    .wavePlayer = wavePlayer,
                    .notifier = notifier,
                    .launcher = launcher,
                    .workWeek = workWeek,
                    .fileWriter = fileWriter,
                    // Made only when the icon is first wanted or Options opens.
                    .makeStatusIcon = [](const QIcon& icon, QList<QAction*> items) -> std::unique_ptr<toolkit::StatusIcon> {
                        return std::make_unique<toolkit::PanelIcon>(icon, std::move(items));
                    },
                    .words = words,
                    .shortTimePattern = toolkit::ShortTimePattern(),
                    .messageBox = {},
                    .cityData = &cityData});
    QObject::connect(&instance, &toolkit::SingleInstance::showRequested, &window, &Timebox::ShowAndRaise);
    QObject::connect(&termSignal, &toolkit::TermSignal::terminationRequested, &window, &Timebox::Exit);
    // The session's end saves as closing does; the program's last moment
    // saves whatever closing did not.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window] { window.SaveSettings(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, &Timebox::SaveAtEnd);
    window.show();
    return app.exec();
}
