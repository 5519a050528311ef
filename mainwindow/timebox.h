// timebox: the main window. It composes its parts (the banner, the map, the
// bias strip, the wakeup panel, the menus and the window's placement), holds
// the clock's state, and on each action reads the host's clock once and hands
// that reading to the plain logic beside it (the place clock, the globe, the
// shading's sun, the alarm), whose results the parts show.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "locations/zonetable.h"
#include "menus.h"
#include "placeclock.h"
#include "suntimestext.h"
#include "timecalc/hostreading.h"
#include "wakeupcall.h"

namespace toolkit {
class Clock;
class Launcher;
class Notifier;
class PictureBox;
class SettingsStore;
class Timer;
class WavePlayer;
class ZoneDatabase;
}  // namespace toolkit

namespace mainwindow {
class Banner;
class BiasStripView;
class MenuCommands;
class WakeupPanel;
class WindowPlacement;
class WorldMap;
}  // namespace mainwindow

// The host services the window works with, built by the program's entry
// (main.cpp) or by a test; none is owned, and each must outlive the window.
struct TimeboxServices {
    // Folder of the executable: holds maindata.dat, alarm.wav and the help page.
    std::filesystem::path appDirectory;
    toolkit::Clock& clock;               // the host's clock, read once per action
    toolkit::SettingsStore& settings;    // the per-user settings store
    toolkit::ZoneDatabase& zones;        // the tz database the places' offsets come from
    toolkit::WavePlayer& wavePlayer;     // plays alarm.wav
    toolkit::Notifier& notifier;         // the desktop notice of a ring
    toolkit::Launcher& launcher;         // starts the date-and-time settings and the help viewer
    // Shows a message with an OK button and a caption (the invalid alarm
    // time, a help page or settings program that could not be opened).
    // Empty: the window's own modal message box.
    std::function<void(const QString& text, const QString& caption)> messageBox;
};

class Timebox : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its start-up; show() it next.
    explicit Timebox(TimeboxServices services, QWidget* parent = nullptr);
    ~Timebox() override;

    // Settings addresses.
    static inline const QString kSettingsApplication = QStringLiteral("VizuvOrev");
    static inline const QString kSettingsSection = QStringLiteral("VizuvOrev");
    // The application title; until the first resize the caption is "World Time".
    static inline const QString kTitle = QStringLiteral("Varnelo");

    // The one-second tick (Timer1's event): reads the clock once and shows the
    // place's time, its offsets when they changed, the globe, the shading at a
    // new minute, and the alarm's step. While the user looks at another
    // moment, the window shows that moment; the alarm runs on the present.
    void Tick();

    // What the last tick or selection showed, for tests and the benchmark.
    struct Shown {
        timecalc::HostReading reading;  // the reading shown (LocalBias in it): now, or the moment looked at
        mainwindow::PlaceClock place;   // the selected place's clock (ZoneBias, ZoneNow)
        int globeFrame = 0;             // LastGlobeFrame
        timecalc::SerialDate wakeupAt = 0;  // WakeupAt: the alarm's time of day; 0: none
    };
    Shown LastShown() const;

    // The wakeup panel (Frame1), built hidden behind the map the first time
    // it is needed: shown, an alarm step with something to show, or asked
    // for here. A window whose panel never opens never loads its text box
    // and fonts.
    mainwindow::WakeupPanel& WakeupPanel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectEvents();

    // ---------------------------------------------------------------- window events
    void Form_Load();    // start-up: data, placement, host bias, selection, format, timer
    void Form_Resize();  // minimised: clear TimeLabel; otherwise caption "Varnelo"
    void Form_Unload();  // saves the selection, the format and (unless minimised) the placement
    std::optional<std::string> Stored(const char* key) const;

    // ---------------------------------------------------------------- clock and places
    // The tick's work for one reading of the present.
    void Step(const timecalc::HostReading& now);
    // Shows the place clock and the strip for a reading; `selectionChanged`:
    // another place, so its offsets show even if they equal the last ones.
    void ShowPlaceClock(const timecalc::HostReading& reading, bool selectionChanged);
    // The strip's texts for the place clock and the reading shown.
    void ShowStrip();
    // TimeLabel; minimised, the caption shows the place's present time.
    void ShowTime(const timecalc::HostReading& now);
    void ShowDayNight(const timecalc::HostReading& reading);
    void mFormat_Click(int index);
    void Combo1_Click();  // the selection update
    void Picture1_KeyDown(int keyCode);
    void Picture1_MouseDown(int x, int y);
    void mMarkers_Click();
    void mDayNight_Click();
    bool WakeupShown() const;

    // ---------------------------------------------------------------- another moment and the sun's times
    // What the window shows for the present reading `now`: now itself, or
    // the moment the user looks at with the host's offset then.
    timecalc::HostReading Displayed(const timecalc::HostReading& now) const;
    // Moves the shown moment (empty: back to now) and shows it.
    void ShowMoment(std::optional<std::int64_t> instant, const timecalc::HostReading& now);
    // The keys that move the shown moment (Right, Left, PageDown, PageUp,
    // Home, Escape); false for any other.
    bool MoveShownMoment(int keyCode, const timecalc::HostReading& now);
    // The second line under the place's name: the shown moment, the sun's times.
    void ShowSecondLine(const timecalc::HostReading& now);
    std::string SunLine();
    // The hours and minutes of the chosen format, for the second line and the tooltips.
    std::string HourMinutePattern() const;
    // The tooltip of a drawn marker under the pointer at map pixels (x, y).
    QString MarkerTooltipAt(int x, int y) const;

    // ---------------------------------------------------------------- wakeup call
    void mWakeup_Click();
    void ShowPanel(bool inFront);
    void HScroll1_Change();
    void Command1_Click();  // Cancel
    void Command2_Click();  // Snooze
    void Command3_Click();  // Set
    void AlarmCheck(const timecalc::HostReading& reading);
    void ShowWakeupUpdate(const mainwindow::WakeupCall::Update& update);
    void ShowEnabledButtons();
    void AnnounceRing(int minutesLate, bool missed);
    QString AlarmWavePath() const;  // alarm.wav beside the executable
    // The selected place's offset at an instant, for the alarm's lookups.
    mainwindow::WakeupCall::OffsetAt PlaceOffsets() const;

    void ShowMessage(const QString& text);  // with the application title as its caption

    TimeboxServices services_;
    locations::ZoneTable ZoneTable;  // the places; row r is list position r of Combo1
    std::string ClockFormat;         // pattern of TimeLabel
    std::string AlarmFormat;         // pattern of the AlarmTime text
    timecalc::HostReading reading_;  // the last reading shown
    mainwindow::PlaceClock place_;   // the selected place's clock at that reading
    std::int64_t dayNightMinute_ = 0;  // the minute the night shading was last worked out for
    std::optional<std::int64_t> shownAt_;  // the moment looked at (GMT seconds); empty: now
    std::string shortTimePattern_;         // the desktop's short time, for the system format
    // The sun's times last worked out: for this row and this day of the place's clock.
    int sunRow_ = -1;
    mainwindow::CivilDaySpan sunDay_;
    std::string sunPattern_;
    std::string sunText_;
    unsigned long long selectionUpdates_ = 0;  // selection updates begun, to spot a newer one
    bool unloaded_ = false;

    toolkit::PictureBox* Surface = nullptr;  // the window's own surface (keeps the globe); central widget
    mainwindow::Banner* banner_ = nullptr;
    mainwindow::WorldMap* map_ = nullptr;
    mainwindow::BiasStripView* strip_ = nullptr;
    mainwindow::WakeupPanel* panel_ = nullptr;  // nullptr until first needed: WakeupPanel()
    mainwindow::WindowPlacement* placement_ = nullptr;
    mainwindow::MenuCommands* commands_ = nullptr;  // the date and time settings, the help page, the About box
    mainwindow::Menus menus_;
    toolkit::Timer* Timer1 = nullptr;

    mainwindow::WakeupCall wakeupCall_;
    bool notifierActionsSet_ = false;
};
