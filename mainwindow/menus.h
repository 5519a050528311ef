// The main window's menu bar: File, Options and Help with their items. The
// items' check marks are set by the window's handlers alone
// (toolkit::ConnectMenuClick).
#pragma once

#include <array>

#include "windowlogic/timeboxmodel.h"

class QAction;
class QMenu;
class QMenuBar;

namespace mainwindow {

struct Menus {
    QMenu* mFile = nullptr;
    QAction* mLocal = nullptr;
    QAction* mWakeup = nullptr;  // check item
    QAction* mExit = nullptr;
    QMenu* mOptions = nullptr;
    std::array<QAction*, 3> mFormat{};  // items 0..2, one checked; property "index"
    QAction* mDummy1 = nullptr;         // separator
    QAction* mMarkers = nullptr;        // check item
    QAction* mPin = nullptr;            // check item, Ctrl+D: the selected place pinned
    QAction* mDummy2 = nullptr;         // separator
    QAction* mDayNight = nullptr;       // check item: the night side shaded on the map
    QAction* mDummy3 = nullptr;         // separator
    QAction* mNextShared = nullptr;     // F3
    QAction* mPreviousShared = nullptr;  // Shift+F3
    QMenu* mHelp = nullptr;
    QAction* mHelpTopics = nullptr;  // F1
    QAction* mAbout = nullptr;

    // The checked mFormat item, or -1 when none is.
    int CheckedFormat() const;
    // The check marks and active items of the window's state.
    void Show(const windowlogic::TimeboxView::Menus& view, bool wakeupInFront);
};

Menus BuildMenus(QMenuBar& bar);

}  // namespace mainwindow
