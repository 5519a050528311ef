// The main window's menu bar: File, Options and Help with their items. It
// shows the menus' state it is given (check marks, active items) and gives
// back the command a user chose; the check marks are set from that state
// alone (toolkit::ConnectMenuClick).
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <optional>

#include "windowlogic/timeboxview.h"

class QAction;
class QMenu;
class QMenuBar;

namespace mainwindow {

// What a menu item asks for.
enum class MenuCommand {
    DateTimeSettings,  // mLocal
    Wakeup,            // mWakeup
    Exit,              // mExit
    SystemFormat,      // mFormat item 0
    TwelveHourFormat,  // mFormat item 1
    TwentyFourHourFormat,  // mFormat item 2
    Markers,           // mMarkers
    AddCity,           // mAddCity, Ctrl+F
    RemoveCity,        // mRemoveCity
    Pin,               // mPin, Ctrl+D
    DayNight,          // mDayNight
    PanelIcon,         // mPanel
    NextShared,        // mNextShared, F3
    PreviousShared,    // mPreviousShared, Shift+F3
    CopyTimes,         // mCopyTimes, Ctrl+C
    SaveCalendar,      // mSaveCalendar, Ctrl+S
    HelpTopics,        // mHelpTopics, F1
    About,             // mAbout
};

class Menus : public QObject {
    Q_OBJECT
public:
    // Builds the menus into the window's menu bar.
    explicit Menus(QMenuBar& bar);

    // The check marks and active items of the window's state.
    void Show(const windowlogic::TimeboxView::Menus& view);
    // The Options menu as a pop-up at a point of the screen.
    void PopUpOptions(QPoint global);
    // "Show in the Panel" active: a panel takes status icons.
    void SetPanelAvailable(bool available);

signals:
    void Chosen(mainwindow::MenuCommand command);
    // Options is about to open (from the menu bar or as a pop-up).
    void OptionsOpening();

private:
    QAction* Item(QMenu* owner, const char* name, const char* caption, bool checkable, MenuCommand command);

    QMenu* mOptions_ = nullptr;
    QAction* mWakeup_ = nullptr;   // check item
    std::array<QAction*, 3> mFormat_{};  // items 0..2, one checked; property "index"
    QAction* mMarkers_ = nullptr;  // check item
    QAction* mAddCity_ = nullptr;
    QAction* mRemoveCity_ = nullptr;
    QAction* mPin_ = nullptr;      // check item: the selected place pinned
    QAction* mDayNight_ = nullptr;  // check item: the night side shaded on the map
    QAction* mPanel_ = nullptr;     // check item: the status icon in the desktop's panel
    QAction* mNextShared_ = nullptr;
    QAction* mPreviousShared_ = nullptr;
    QAction* mCopyTimes_ = nullptr;
    QAction* mSaveCalendar_ = nullptr;
    std::optional<windowlogic::TimeboxView::Menus> shown_;  // the state last shown
};

}  // namespace mainwindow
