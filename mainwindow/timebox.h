// timebox: the main window. It composes its parts (the banner, the map, the
// bias strip, the pinned row, the wakeup panel, the menus and the window's
// placement) and wires them to the window's plain logic
// (windowlogic/timeboxmodel.h): each of Qt's events becomes one event of the
// logic, with one reading of the host's clock, and the view it answers goes
// to the parts. It decides nothing itself.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>

#include "storedsettings.h"
#include "timeboxservices.h"
#include "timecalc/hostreading.h"
#include "windowlogic/placeclock.h"
#include "windowlogic/timeboxview.h"

namespace toolkit {
class PictureBox;
class StatusIcon;
class Timer;
}  // namespace toolkit

class QThread;

namespace windowlogic {
class CityIndex;
class TimeboxModel;
}  // namespace windowlogic

namespace mainwindow {
class Banner;
class BiasStripView;
class CityFinder;
class MenuCommands;
class Menus;
class PinnedRow;
class RingAnnouncer;
class WakeupPanel;
class WindowPlacement;
class WorldMap;
enum class MenuCommand;
}  // namespace mainwindow


class Timebox : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its start-up; show() it next.
    explicit Timebox(TimeboxServices services, QWidget* parent = nullptr);
    ~Timebox() override;

    // Settings addresses.
    static inline const QString kSettingsApplication = mainwindow::kSettingsApplication;
    static inline const QString kSettingsSection = mainwindow::kSettingsSection;
    // The application title; until the first resize the caption is "World Time".
    static inline const QString kTitle = QStringLiteral("Varnelo");

    // The one-second tick (Timer1's event).
    void Tick();

    // The end of the program asked from outside the window (a TERM signal):
    // as File > Exit, the settings saved and the window closed.
    void Exit();
    // The desktop session ends: the settings saved now, the window kept (the
    // end may yet be cancelled).
    void SaveSettings();
    // The program's last moment (the application quits): the settings saved,
    // unless closing saved them already.
    void SaveAtEnd();
    // Another start asked to see the window: shown, un-minimised, raised and
    // activated.
    void ShowAndRaise();

    // What the last event showed, for tests and the benchmark.
    struct Shown {
        timecalc::HostReading reading;  // the reading shown (LocalBias in it): now, or the moment looked at
        windowlogic::PlaceClock place;  // the selected place's clock (ZoneBias, ZoneNow)
        int globeFrame = 0;             // LastGlobeFrame
        timecalc::SerialDate wakeupAt = 0;  // WakeupAt: the alarm's time of day; 0: none
    };
    Shown LastShown() const;

    // The wakeup panel (Frame1) is built hidden behind the map the first
    // time it is needed, so a window whose panel never opens never loads its
    // text box and fonts; this builds it now (for tests that work its
    // controls before it was ever shown).
    void BuildWakeupPanel();

    // The index of the cities, built on a thread of its own when the find
    // box first opens, is ready: from now on the window's thread owns it.
    // Null: the city data is not installed.
    void CityIndexReady(std::shared_ptr<const windowlogic::CityIndex> index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ConnectEvents();
    void Choose(mainwindow::MenuCommand command);
    void Form_Load();    // start-up: placement, the logic's start, timer
    void Form_Resize();  // minimised: clear TimeLabel; otherwise caption "Varnelo"
    void Form_Unload();  // saves the selection, the format and (unless minimised) the placement

    // Hands an event's view to the parts and does what it asks.
    void Apply(const windowlogic::TimeboxView& view);
    void MoveFocus(windowlogic::TimeboxView::Focus focus);
    // Add a City…: the find box opens at once; the first time, the index of
    // the cities is built off the window's thread (BuildCityIndex).
    void OpenFinder();
    void BuildCityIndex();
    void FindCities(const QString& typed);
    // Save as Calendar Event: the save dialog, window-modal, offering the
    // file's name in the home folder; the contents written to the file chosen.
    void OfferCalendarFile(const windowlogic::TimeboxView::Effects::CalendarFile& file);
    void WriteCalendarFile(const QString& path, const std::string& contents);
    // The status icon: made when first needed, shown while wanted and a
    // panel takes it; while it shows, closing the window hides it.
    toolkit::StatusIcon* MadeStatusIcon();
    void ShowStatusIcon(const windowlogic::TimeboxView& view);
    bool StatusIconShown() const;
    void StatusIconClicked();
    // A message with the application title as its caption, window-modal;
    // the focus goes on when it is closed.
    void ShowMessage(const QString& text,
                     windowlogic::TimeboxView::Focus afterClosing = windowlogic::TimeboxView::Focus::Unchanged);

    TimeboxServices services_;
    std::unique_ptr<windowlogic::TimeboxModel> model_;
    bool unloaded_ = false;
    QString minimisedCaption_;  // the caption last written while minimised

    toolkit::PictureBox* Surface = nullptr;  // the window's own surface (keeps the globe); central widget
    mainwindow::Banner* banner_ = nullptr;
    mainwindow::WorldMap* map_ = nullptr;
    mainwindow::BiasStripView* strip_ = nullptr;
    mainwindow::PinnedRow* pinned_ = nullptr;  // shown, one row taller, while a place is pinned
    mainwindow::WakeupPanel* panel_ = nullptr;  // nullptr until first needed
    mainwindow::WindowPlacement* placement_ = nullptr;
    mainwindow::MenuCommands* commands_ = nullptr;  // the date and time settings, the help page, the About box
    std::unique_ptr<mainwindow::RingAnnouncer> announcer_;  // the alarm's sound and notice
    mainwindow::Menus* menus_ = nullptr;
    mainwindow::CityFinder* finder_ = nullptr;  // nullptr until the box first opens
    std::shared_ptr<const windowlogic::CityIndex> cityIndex_;  // the window thread's, once ready
    QThread* indexBuilder_ = nullptr;  // the thread building it; waited for on closing
    std::uint64_t placesShown_ = 0;    // the list's revision the banner shows
    toolkit::Timer* Timer1 = nullptr;
    std::unique_ptr<toolkit::StatusIcon> statusIcon_;  // nullptr until first needed
    bool panelAvailable_ = false;  // the panel took status icons when last asked
    bool exiting_ = false;         // File > Exit, the icon's Exit or a TERM: closing ends the program
};
