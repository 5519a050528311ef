// timebox: the main window. It owns every piece of the clock's state, lays out
// the banner, the map, the wakeup panel and the bias strip, and has one member
// function per control event. The handlers live in several files, one per
// concern (see the marked sections below); the plain logic they delegate to
// lives beside them in this folder.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "locations/zonetable.h"
#include "timecalc/serialdate.h"
#include "placeoffset.h"
#include "wakeupcall.h"
#include "windowsettings.h"

class QAction;
class QGroupBox;
class QMenu;
class QPainter;
class QPushButton;
class QScrollBar;
class QTextEdit;
class QTimer;

namespace toolkit {
class HatchedRectangle;
class Image;
class Label;
class Launcher;
class ListBox;
class Notifier;
class PictureBox;
class SettingsStore;
class Timer;
class WavePlayer;
class ZoneDatabase;
}  // namespace toolkit

// What the window takes from its host, so tests can hand it fakes.
struct TimeboxServices {
    // Folder of the executable: holds maindata.dat and alarm.wav.
    std::filesystem::path appDirectory;
    // The per-user settings store; not owned, must outlive the window.
    // nullptr: nothing is read or kept.
    toolkit::SettingsStore* settings = nullptr;
    // The host's clock, its local time and LocalBias, is timecalc's
    // installed clock (timecalc/clock.h).

    // --- location chooser, markers and bias strip (timebox_chooser.cpp) ---
    // The tz database the places' offsets come from; not owned, must outlive
    // the window. nullptr: the system's own (toolkit::SystemZoneDatabase).
    toolkit::ZoneDatabase* zoneDatabase = nullptr;

    // Shows a message with an OK button and a caption (the invalid alarm
    // time, a help page or settings program that could not be opened).
    // Empty: a modal message box.
    std::function<void(const QString& text, const QString& caption)> messageBox;

    // --- wakeup call (timebox_wakeup.cpp) ---
    // Plays alarm.wav; not owned, must outlive the window. nullptr: the
    // desktop's sound server (toolkit::CanberraWavePlayer).
    toolkit::WavePlayer* wavePlayer = nullptr;
    // Shows the desktop notice of a ring; not owned, must outlive the
    // window. nullptr: the desktop's notification service
    // (toolkit::DBusNotifier), reached on the first ring.
    toolkit::Notifier* notifier = nullptr;

    // --- menu commands (timebox_menus.cpp) ---
    // Starts the date-and-time settings and the help viewer; not owned, must
    // outlive the window. nullptr: the host's own (toolkit::ProcessLauncher).
    toolkit::Launcher* launcher = nullptr;
};

class Timebox : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its start-up (Form_Load); show() it next.
    explicit Timebox(TimeboxServices services, QWidget* parent = nullptr);
    ~Timebox() override;

    // Settings addresses.
    static inline const QString kSettingsApplication = QStringLiteral("VizuvOrev");
    static inline const QString kSettingsSection = QStringLiteral("VizuvOrev");
    static inline const QString kTitle = QStringLiteral("Varnelo");        // application title
    static inline const QString kDesignCaption = QStringLiteral("World Time");  // until the first resize

    // ---------------------------------------------------------------- state
    // All start zero or empty.
    locations::ZoneTable ZoneTable;       // the places; row r is list position r of Combo1
    std::int16_t LocalBias = 0;           // minutes; GMT = host local time + LocalBias
    std::int16_t ZoneBias = 0;            // minutes east of GMT, selected place now (daylight included)
    std::string ClockFormat;              // pattern of TimeLabel
    std::string AlarmFormat;              // pattern of the AlarmTime text
    timecalc::SerialDate ZoneNow = 0;     // present moment on the selected place's clock
    timecalc::SerialDate WakeupAt = 0;    // armed alarm on the place's clock; 0: none
    std::int16_t LastGlobeFrame = 0;      // globe bitmap last painted [189:212]; 0: none yet

    // ---------------------------------------------------------------- controls
    // The window's own surface (the globe is kept on it); the central widget.
    toolkit::PictureBox* Surface = nullptr;
    toolkit::PictureBox* StatusBar = nullptr;  // bias strip; painted by StatusBar_Paint
    toolkit::PictureBox* Picture1 = nullptr;   // the map with its kept marker layer
    QGroupBox* Frame1 = nullptr;               // the wakeup panel; nullptr until first needed
    toolkit::ListBox* Combo1 = nullptr;        // the places
    toolkit::Label* cboText = nullptr;         // chosen place
    toolkit::Image* Image1 = nullptr;          // drop-down arrow
    toolkit::Label* DSTlabel = nullptr;
    toolkit::Label* TimeLabel = nullptr;
    toolkit::HatchedRectangle* Shape1 = nullptr;  // banner background
    toolkit::Timer* Timer1 = nullptr;
    // Children of Frame1 (nullptr with it).
    toolkit::Label* Label1 = nullptr;
    toolkit::Image* Image2 = nullptr;
    QTextEdit* AlarmTime = nullptr;
    QScrollBar* HScroll1 = nullptr;            // minutes after midnight [0:1439]
    toolkit::Label* Label2 = nullptr;
    toolkit::Label* AlarmRemaining = nullptr;
    QPushButton* Command1 = nullptr;           // "Cancel"
    QPushButton* Command2 = nullptr;           // "Snooze"
    QPushButton* Command3 = nullptr;           // "Set"
    QPushButton* Command4 = nullptr;           // "Sound Test"
    // Menus. Check marks are set by the handlers alone (toolkit::ConnectMenuClick).
    QMenu* mFile = nullptr;
    QAction* mLocal = nullptr;
    QAction* mWakeup = nullptr;                // check item
    QAction* mExit = nullptr;
    QMenu* mOptions = nullptr;
    std::array<QAction*, 3> mFormat{};         // items 0..2, one checked
    QAction* mDummy1 = nullptr;                // separator
    QAction* mMarkers = nullptr;               // check item
    QAction* mDummy2 = nullptr;                // separator
    QAction* mDayNight = nullptr;              // check item: the night side shaded on the map
    QMenu* mHelp = nullptr;
    QAction* mHelpTopics = nullptr;            // F1
    QAction* mAbout = nullptr;

    // ---------------------------------------------------------------- window events (timebox.cpp)
    void Form_Load();    // start-up: data, placement, host bias, selection, format, timer
    void Form_Resize();  // minimised: clear TimeLabel; otherwise caption "Varnelo"
    void Form_Unload();  // saves the selection, the format and (unless minimised) the placement

    // ---------------------------------------------------------------- clock (timebox.cpp)
    void Timer1_Timer();          // the one-second tick
    void Tick();                  // ZoneNow, TimeLabel, globe, then AlarmCheck
    void UpdateGlobe(timecalc::SerialDate hostNow);  // bitmap 200 + 12 - GMT hour, if it changed
    void mFormat_Click(int index);  // format choice 0..2
    // The checked mFormat item, or -1 when none is.
    int CheckedFormat() const;

    // ---------------------------------------------------------------- location chooser, markers and bias strip (timebox_chooser.cpp)
    void Combo1_Click();   // the selection update
    void cboText_Click();
    void Image1_Click();
    void Image1_MouseDown();
    void Image1_MouseUp();
    void Picture1_KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void Picture1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);  // map pixels
    void mMarkers_Click();
    void StatusBar_Paint(QPainter& painter);  // painter origin: the strip's top-left corner, pixels
    // Run by every tick after LocalBias has been read with hostNow: works the
    // selected place's offset out again and, when it or the host's bias
    // changed, updates ZoneBias, DSTlabel and the strip.
    void RefreshPlaceOffset(timecalc::SerialDate hostNow, bool hostBiasChanged);

    // ---------------------------------------------------------------- day and night (timebox_daynight.cpp)
    void mDayNight_Click();
    // With mDayNight checked, shades the map's night side for the sun at a
    // host local moment; unchecked, takes the shading away. Run at start-up,
    // by the item, and by the tick at each new host minute.
    void UpdateDayNight(timecalc::SerialDate hostNow);

    // ---------------------------------------------------------------- wakeup call (timebox_wakeup.cpp)
    void mWakeup_Click();
    void HScroll1_Change();
    void Command1_Click();  // Cancel
    void Command2_Click();  // Snooze
    void Command3_Click();  // Set
    void Command4_Click();  // Sound Test
    void AlarmCheck();      // last step of every tick
    // The wakeup panel, built behind the map the first time it is needed
    // (shown, or an alarm step with something to show). A window whose panel
    // never opens never loads its text box and fonts.
    QGroupBox* WakeupPanel();

    // ---------------------------------------------------------------- menu commands (timebox_menus.cpp)
    void mLocal_Click();
    void mHelpTopics_Click();
    void mAbout_Click();
    void mExit_Click();
    void TimeLabel_MouseDown(QPoint globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void BuildAccessibleNames();
    void BuildMenus();
    void ConnectEvents();
    // Reads the host's clock once: LocalBias from the reading; returns hostNow.
    timecalc::SerialDate ReadHostClock();
    // A message box with the application title as its caption.
    void ShowMessage(const QString& text);

    // --- placement (timebox.cpp) ---
    // The window frame's edges as the window manager draws it, twips; all 0
    // until the window is framed.
    mainwindow::FrameExtents FrameExtentsNow() const;
    // Start-up's edge check once the window manager has framed the window:
    // looked for every 50 ms for 3 s after the first showing.
    void CheckFramedPlacement();
    QTimer* frameWatch_ = nullptr;
    int frameWatchTicks_ = 0;  // [0:60]

    TimeboxServices services_;
    bool unloaded_ = false;
    long long dayNightMinute_ = 0;  // host minute number the night shading was last worked out for

    // --- location chooser, markers and bias strip (timebox_chooser.cpp) ---
    // Markers on the map's kept layer: the selected place's ring and name, and
    // a bare ring for every place whose map position is a number.
    void DrawSelectedMarker(int row, const QString& text);
    void DrawAllMarkers();
    // Works out the strip's texts for the selection, ZoneBias and LocalBias,
    // and repaints the strip.
    void RedrawBiasStrip();
    // The zone database of the services, or the system's own when none was given.
    toolkit::ZoneDatabase& PlaceZones();
    // Shows a place offset: ZoneBias, DSTlabel, and the standard offset the strip shows.
    void ShowPlaceOffset(int row, const mainwindow::PlaceOffset& offset);
    mainwindow::PlaceOffset selectedOffset_;     // what the last selection update or tick found
    std::string stripStandardText_;              // the strip's standard offset, as a number text
    std::shared_ptr<toolkit::ZoneDatabase> ownZoneDatabase_;  // made on first use
    unsigned long long selectionUpdates_ = 0;  // selection updates begun, to spot a newer one
    std::array<QString, 3> biasStripTexts_;  // standard, current, local; empty: nothing to draw
    // Unpainted children of the strip over its three texts, so a screen
    // reader reads each segment: accessible name and description.
    std::array<toolkit::Label*, 3> stripSegments_{};
    // Unpainted child of the window's surface over the globe, for its
    // accessible name.
    toolkit::Label* globeArea_ = nullptr;

    // --- wakeup call (timebox_wakeup.cpp) ---
    // Brings the panel in front of the map (shown, the focus in AlarmTime)
    // or the map in front of it (the panel hidden, out of the keyboard's and
    // screen readers' way; the focus on the map).
    void ShowPanel(bool inFront);
    // Shows what a step of the alarm changed: texts, buttons, sound, panel.
    void ShowWakeupUpdate(const mainwindow::WakeupCall::Update& update);
    // Enables Set, Cancel and Snooze as the alarm's state allows; the panel is built.
    void ShowEnabledButtons();
    // The player of the services, or the desktop's own when none was given.
    toolkit::WavePlayer& AlarmPlayer();
    QString AlarmWavePath() const;  // alarm.wav beside the executable
    // The notifier of the services, or the desktop's own when none was given;
    // its Snooze and Cancel actions run the buttons' handlers.
    toolkit::Notifier& RingNotifier();
    // Tells the desktop and the user that the alarm began ringing.
    void AnnounceRing(int minutesLate);
    mainwindow::WakeupCall wakeupCall_;
    std::shared_ptr<toolkit::WavePlayer> ownAlarmPlayer_;  // made on first use
    std::shared_ptr<toolkit::Notifier> ownNotifier_;       // made on first use
    bool notifierActionsSet_ = false;                      // RingNotifier's action handler is set
    std::int16_t alarmZoneBias_ = 0;                        // ZoneBias at the last alarm check

    // --- menu commands (timebox_menus.cpp) ---
    // The launcher of the services, or the host's own when none was given.
    toolkit::Launcher& MenuLauncher() const;
};
