// The cost of one clock tick of the real window (offscreen platform): CPU
// time per tick, once for ticks that change no text (the host's clock stands
// still), once for ticks whose time label changes (a minute per tick), and
// once with an armed alarm whose countdown changes every second, once with
// another moment shown (the map's Right key), and both kinds again with eight
// places pinned.
// The host's clock is read through the C library (America/New_York), the
// place's offset from the system's tz database (London selected).
// Usage: varnelo_bench_tick   (prints microseconds of CPU per tick)
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "mainwindow/timebox.h"
#include "tests/support/window_fixture.h"
#include "tests/support/test_places.h"
#include "toolkit/controls.h"
#include "toolkit/settingsstore.h"
#include "toolkit/timer.h"

using testsupport::ui;

namespace {

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Microseconds of CPU per tick over `ticks` ticks; `step` seconds between them.
double MeasureTicks(Timebox& window, testsupport::FakeClock& clock, int ticks, int step) {
    const double start = CpuSeconds();
    for (int i = 0; i < ticks; ++i) {
        clock.AdvanceSeconds(step);
        window.Tick();
    }
    return (CpuSeconds() - start) / ticks * 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("TZ", "America/New_York", 1);
    tzset();
    QApplication app(argc, argv);
    testsupport::WindowServices fakes;
    testsupport::FakeClock clock;
    clock.SetInstant(1795000000);  // 2026-11-18, a Wednesday

    testsupport::MemorySettingsStore store;
    store.SaveSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection, QStringLiteral("TimeFormat"),
                      QStringLiteral("2"));
    Timebox window(TimeboxServices{.appDirectory = QCoreApplication::applicationDirPath().toStdString() + "/../app", .places = testsupport::PlacesIn(QCoreApplication::applicationDirPath().toStdString() + "/../app"), .clock = clock, .settings = store, .zones = *fakes.zones, .wavePlayer = fakes.wavePlayer, .notifier = fakes.notifier, .launcher = fakes.launcher, .workWeek = fakes.workWeek, .fileWriter = fakes.fileWriter, .makeStatusIcon = fakes.StatusIconMaker(), .words = fakes.Words(), .shortTimePattern = toolkit::ShortTimePattern(), .messageBox = fakes.MessageBox()});
    ui(window).Timer1()->SetEnabled(false);
    for (int row = 0; row < ui(window).Combo1()->ListCount(); ++row)
        if (ui(window).Combo1()->List(row).startsWith(QStringLiteral("London"))) ui(window).Combo1()->SetListIndex(row);
    window.show();
    QCoreApplication::processEvents();

    constexpr int kTicks = 20000;
    MeasureTicks(window, clock, 1000, 0);  // warm up
    const double unchanged = MeasureTicks(window, clock, kTicks, 0);
    const double changed = MeasureTicks(window, clock, kTicks, 60);
    // An armed alarm: its countdown changes every second.
    ui(window).mWakeup()->trigger();
    ui(window).AlarmTime()->setPlainText(QStringLiteral("07:00"));
    ui(window).Command3()->click();
    ui(window).mWakeup()->trigger();
    const double armed = MeasureTicks(window, clock, kTicks, 1);
    ui(window).Command1()->click();  // the alarm cancelled
    // Another moment shown: the next whole hour, while the clock ticks on.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(ui(window).Picture1(), &right);
    MeasureTicks(window, clock, 1000, 1);  // warm up
    const double moment = MeasureTicks(window, clock, kTicks, 1);
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(ui(window).Picture1(), &home);
    // Eight places pinned: their row and labels, worked out at each new minute.
    int pinned = 0;
    for (int row = 0; row < ui(window).Combo1()->ListCount() && pinned < 8; row += 23, ++pinned) {
        ui(window).Combo1()->SetListIndex(row);
        ui(window).Find<QAction>("mPin")->trigger();
    }
    MeasureTicks(window, clock, 1000, 0);  // warm up
    const double pinnedUnchanged = MeasureTicks(window, clock, kTicks, 0);
    const double pinnedChanged = MeasureTicks(window, clock, kTicks, 60);
    std::printf("place %s\n", ui(window).cboText()->Caption().toUtf8().constData());
    std::printf("tick without a text change: %.2f us CPU\n", unchanged);
    std::printf("tick with a text change:    %.2f us CPU\n", changed);
    std::printf("tick with an armed alarm, a second per tick: %.2f us CPU\n", armed);
    std::printf("tick with another moment shown, a second per tick: %.2f us CPU\n", moment);
    std::printf("eight pinned, tick without a text change: %.2f us CPU\n", pinnedUnchanged);
    std::printf("eight pinned, tick with a text change:    %.2f us CPU\n", pinnedChanged);
    return unchanged <= 20.0 && pinnedUnchanged <= 20.0 ? 0 : 1;
}
