/*
 * Builds the File, Options and Help menus into the given bar. Each item goes through Item, which
 * names it, sets whether it can be checked and makes its click emit Chosen with that item's
 * MenuCommand. Show then sets the check marks and enabled states from the window's state, and does
 * nothing while that state is unchanged. Options opening is passed on as OptionsOpening. The panel
 * item's enabled state is set only through SetPanelAvailable. Menus is a child of the bar and is
 * deleted with it.
 */
#include "menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "toolkit/controls.h"

namespace mainwindow {
namespace {

// The caption is translated in the "Menus" context, and the object name lets the menu be found by
// name.
QMenu* AddMenu(QMenuBar& bar, const char* name, const char* caption) {
    QMenu* made = bar.addMenu(QCoreApplication::translate("Menus", caption));
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// addSeparator returns the separator's action, which is what gets the name.
void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// A shortcut of the window: it acts wherever its focus is, so it never
// reaches the map's keys.
void SetShortcut(QAction* item, const QKeySequence& key) {
    item->setShortcut(key);
    item->setShortcutContext(Qt::WindowShortcut);
}

}  // namespace

Menus::Menus(QMenuBar& bar) : QObject(&bar) {
    QMenu* file = AddMenu(bar, "mFile", QT_TRANSLATE_NOOP("Menus", "&File"));
    // In a Qt menu caption, "&&" shows a literal ampersand rather than marking a mnemonic.
    Item(file, "mLocal", QT_TRANSLATE_NOOP("Menus", "System Date && Time Settings"), false,
         MenuCommand::DateTimeSettings);
    mWakeup_ = Item(file, "mWakeup", QT_TRANSLATE_NOOP("Menus", "Wakeup Call"), true, MenuCommand::Wakeup);
    Item(file, "mExit", QT_TRANSLATE_NOOP("Menus", "&Exit"), false, MenuCommand::Exit);

    mOptions_ = AddMenu(bar, "mOptions", QT_TRANSLATE_NOOP("Menus", "&Options"));
    // All three format items share the object name "mFormat". The "index" property set below tells
    // them apart.
    mFormat_[0] = Item(mOptions_, "mFormat", QT_TRANSLATE_NOOP("Menus", "System Format (Regional Settings)"), true,
                       MenuCommand::SystemFormat);
    mFormat_[1] = Item(mOptions_, "mFormat", QT_TRANSLATE_NOOP("Menus", "12 Hour Format (AM or PM)"), true,
                       MenuCommand::TwelveHourFormat);
    mFormat_[2] =
        Item(mOptions_, "mFormat", QT_TRANSLATE_NOOP("Menus", "24 Hour Format"), true, MenuCommand::TwentyFourHourFormat);
    // Indexes 0 to 2 match view.format, as Show compares them.
    for (std::size_t index = 0; index < mFormat_.size(); ++index)
        mFormat_[index]->setProperty("index", static_cast<int>(index));
    AddSeparator(mOptions_, "mDummy1");
    mMarkers_ = Item(mOptions_, "mMarkers", QT_TRANSLATE_NOOP("Menus", "World Location Markers"), true,
                     MenuCommand::Markers);
    mAddCity_ = Item(mOptions_, "mAddCity", QT_TRANSLATE_NOOP("Menus", "Add a City…"), false, MenuCommand::AddCity);
    mRemoveCity_ =
        Item(mOptions_, "mRemoveCity", QT_TRANSLATE_NOOP("Menus", "Remove This City"), false, MenuCommand::RemoveCity);
    mPin_ = Item(mOptions_, "mPin", QT_TRANSLATE_NOOP("Menus", "Pin This Place"), true, MenuCommand::Pin);
    AddSeparator(mOptions_, "mDummy2");
    mDayNight_ = Item(mOptions_, "mDayNight", QT_TRANSLATE_NOOP("Menus", "&Day and Night"), true, MenuCommand::DayNight);
    mPanel_ = Item(mOptions_, "mPanel", QT_TRANSLATE_NOOP("Menus", "Show in the Panel"), true, MenuCommand::PanelIcon);
    // Inactive until Options opens and a panel is seen to take status icons.
    mPanel_->setEnabled(false);
    // Signal to signal, so it fires both for the menu bar and for PopUpOptions.
    connect(mOptions_, &QMenu::aboutToShow, this, &Menus::OptionsOpening);
    AddSeparator(mOptions_, "mDummy3");
    mNextShared_ = Item(mOptions_, "mNextShared", QT_TRANSLATE_NOOP("Menus", "Next Shared Working Hour"), false,
                        MenuCommand::NextShared);
    mPreviousShared_ = Item(mOptions_, "mPreviousShared", QT_TRANSLATE_NOOP("Menus", "Previous Shared Working Hour"),
                            false, MenuCommand::PreviousShared);
    mCopyTimes_ =
        Item(mOptions_, "mCopyTimes", QT_TRANSLATE_NOOP("Menus", "Copy the Times"), false, MenuCommand::CopyTimes);
    mSaveCalendar_ = Item(mOptions_, "mSaveCalendar", QT_TRANSLATE_NOOP("Menus", "Save as Calendar Event…"), false,
                          MenuCommand::SaveCalendar);
    SetShortcut(mPin_, QKeySequence(Qt::CTRL | Qt::Key_D));
    SetShortcut(mAddCity_, QKeySequence(Qt::CTRL | Qt::Key_F));
    SetShortcut(mNextShared_, QKeySequence(Qt::Key_F3));
    SetShortcut(mPreviousShared_, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    SetShortcut(mCopyTimes_, QKeySequence(Qt::CTRL | Qt::Key_C));
    SetShortcut(mSaveCalendar_, QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu* help = AddMenu(bar, "mHelp", QT_TRANSLATE_NOOP("Menus", "&Help"));
    // Item returns the action, so F1 can be set on it here directly.
    SetShortcut(Item(help, "mHelpTopics", QT_TRANSLATE_NOOP("Menus", "Help &Topics"), false, MenuCommand::HelpTopics),
                QKeySequence(Qt::Key_F1));
    Item(help, "mAbout", QT_TRANSLATE_NOOP("Menus", "&About"), false, MenuCommand::About);
}

// command is captured by value, so each item's click always emits its own command.
QAction* Menus::Item(QMenu* owner, const char* name, const char* caption, bool checkable, MenuCommand command) {
    QAction* made = owner->addAction(QCoreApplication::translate("Menus", caption));
    made->setObjectName(QString::fromLatin1(name));
    made->setCheckable(checkable);
    toolkit::ConnectMenuClick(made, [this, command] { emit Chosen(command); });
    return made;
}

void Menus::Show(const windowlogic::TimeboxView::Menus& view) {
    // A tick that changes nothing only compares.
    if (shown_ == view) return;
    shown_ = view;
    for (std::size_t index = 0; index < mFormat_.size(); ++index)
        mFormat_[index]->setChecked(static_cast<int>(index) == view.format);
    mWakeup_->setChecked(view.wakeup);
    mMarkers_->setChecked(view.markers);
    mDayNight_->setChecked(view.dayNight);
    mPanel_->setChecked(view.panelIcon);
    mPin_->setChecked(view.pinned);
    mPin_->setEnabled(view.canPin);
    mAddCity_->setEnabled(view.canAddCity);
    mRemoveCity_->setEnabled(view.canRemoveCity);
    // Both search directions share canSearch, and copying and saving share canShare.
    mNextShared_->setEnabled(view.canSearch);
    mPreviousShared_->setEnabled(view.canSearch);
    mCopyTimes_->setEnabled(view.canShare);
    mSaveCalendar_->setEnabled(view.canShare);
}

// Takes screen coordinates. The menu's aboutToShow still fires, so OptionsOpening is emitted.
void Menus::PopUpOptions(QPoint global) { mOptions_->popup(global); }

// Show sets only the panel item's check mark and never its enabled state, so this call alone
// decides it.
void Menus::SetPanelAvailable(bool available) { mPanel_->setEnabled(available); }

}  // namespace mainwindow
