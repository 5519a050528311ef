// The panel icon in a program of its own, for e2e_panelicon.sh: a real
// QApplication (xcb under Xvfb, as the offscreen platform has no status
// icons) with a PanelIcon showing the globe, worked through commands on
// standard input, one a line:
//   show | hide        SetShown(true | false)
//   lines A|B|C        SetLines({"A", "B", "C"})
//   available          prints "available 1" or "available 0"
//   made               prints "made 1" or "made 0"
//   quit               ends
// and saying on standard output what comes back: "activated", "triggered
// <item>" for the menu's items ("Next Shared Working Hour", "Copy the Times",
// "Exit", which also ends), "panel gone"; "ok <command>" after each command.
#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

#include "toolkit/bitmaps.h"
#include "toolkit/panelicon.h"

namespace {

void Say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);

    QAction next(QStringLiteral("Next Shared Working Hour"));
    QAction copy(QStringLiteral("Copy the Times"));
    QAction exit(QStringLiteral("Exit"));
    for (QAction* item : {&next, &copy, &exit}) {
        QObject::connect(item, &QAction::triggered, [item] { Say(QStringLiteral("triggered ") + item->text()); });
    }
    QObject::connect(&exit, &QAction::triggered, &application, &QApplication::quit, Qt::QueuedConnection);

    toolkit::PanelIcon icon(toolkit::LoadIcon({QStringLiteral(":/icons/globe32.png"),
                                               QStringLiteral(":/icons/globe16.png")}),
                            {&next, &copy, &exit});
    icon.SetActivatedHandler([] { Say(QStringLiteral("activated")); });
    icon.SetPanelGoneHandler([] { Say(QStringLiteral("panel gone")); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[4096];
        const ssize_t size = read(STDIN_FILENO, bytes, sizeof bytes);
        if (size <= 0) {
            input.setEnabled(false);
            application.quit();
            return;
        }
        pending.append(bytes, size);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QString command = line.section(QLatin1Char(' '), 0, 0);
            const QString rest = line.section(QLatin1Char(' '), 1);
            if (command == QLatin1String("show") || command == QLatin1String("hide")) {
                icon.SetShown(command == QLatin1String("show"));
            } else if (command == QLatin1String("lines")) {
                icon.SetLines(rest.split(QLatin1Char('|')));
            } else if (command == QLatin1String("available")) {
                Say(QStringLiteral("available %1").arg(icon.PanelAvailable() ? 1 : 0));
            } else if (command == QLatin1String("made")) {
                Say(QStringLiteral("made %1").arg(icon.Made() ? 1 : 0));
            } else if (command == QLatin1String("quit")) {
                application.quit();
            }
            Say(QStringLiteral("ok ") + command);
        }
    });
    Say(QStringLiteral("started"));
    return application.exec();
}
