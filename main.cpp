// Varnelo: a desktop world clock.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char* argv[]) {
    // Without a display Qt would abort with a long message; say it in one line.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool needsDisplay = platform == nullptr || std::string_view(platform).starts_with("xcb");
    if (needsDisplay && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::fputs("varnelo: no display available (DISPLAY is not set); cannot open the window.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    QLabel placeholder(QStringLiteral("Varnelo"));
    placeholder.setWindowTitle(QStringLiteral("Varnelo"));
    placeholder.show();
    return app.exec();
}
