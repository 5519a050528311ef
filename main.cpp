// Varnelo: a desktop world clock. Makes the application and shows the main
// window; the executable's folder holds maindata.dat and alarm.wav.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "mainwindow/timebox.h"
#include "toolkit/platformchoice.h"
#include "toolkit/settingsstore.h"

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
    // Weekday names and date layouts follow the user's locale.
    std::setlocale(LC_ALL, "");

    toolkit::IniSettingsStore settings;
    TimeboxServices services;
    services.appDirectory = QCoreApplication::applicationDirPath().toStdString();
    services.settings = &settings;
    Timebox window(std::move(services));
    window.show();
    return app.exec();
}
