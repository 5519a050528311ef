#include "menus.h"

#include <QCoreApplication>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace mainwindow {

int Menus::CheckedFormat() const {
    for (int index = 0; index < 3; ++index)
        if (mFormat[static_cast<std::size_t>(index)]->isChecked()) return index;
    return -1;
}

void Menus::Show(const windowlogic::TimeboxView::Menus& view, bool wakeupInFront) {
    for (std::size_t index = 0; index < mFormat.size(); ++index)
        mFormat[index]->setChecked(static_cast<int>(index) == view.format);
    mMarkers->setChecked(view.markers);
    mDayNight->setChecked(view.dayNight);
    mWakeup->setChecked(wakeupInFront);
    mPin->setChecked(view.pinned);
    mPin->setEnabled(view.canPin);
    mNextShared->setEnabled(view.canSearch);
    mPreviousShared->setEnabled(view.canSearch);
}

Menus BuildMenus(QMenuBar& bar) {
    const auto menu = [&bar](const char* name, const char* caption) {
        QMenu* made = bar.addMenu(QCoreApplication::translate("Menus", caption));
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    const auto item = [](QMenu* owner, const char* name, const char* caption, bool checkable) {
        QAction* made = owner->addAction(QCoreApplication::translate("Menus", caption));
        made->setObjectName(QString::fromLatin1(name));
        made->setCheckable(checkable);
        return made;
    };
    Menus menus;
    menus.mFile = menu("mFile", QT_TRANSLATE_NOOP("Menus", "&File"));
    menus.mLocal = item(menus.mFile, "mLocal", QT_TRANSLATE_NOOP("Menus", "System Date && Time Settings"), false);
    menus.mWakeup = item(menus.mFile, "mWakeup", QT_TRANSLATE_NOOP("Menus", "Wakeup Call"), true);
    menus.mExit = item(menus.mFile, "mExit", QT_TRANSLATE_NOOP("Menus", "&Exit"), false);

    menus.mOptions = menu("mOptions", QT_TRANSLATE_NOOP("Menus", "&Options"));
    menus.mFormat[0] = item(menus.mOptions, "mFormat", QT_TRANSLATE_NOOP("Menus", "System Format (Regional Settings)"), true);
    menus.mFormat[1] = item(menus.mOptions, "mFormat", QT_TRANSLATE_NOOP("Menus", "12 Hour Format (AM or PM)"), true);
    menus.mFormat[2] = item(menus.mOptions, "mFormat", QT_TRANSLATE_NOOP("Menus", "24 Hour Format"), true);
    for (int index = 0; index < 3; ++index)
        menus.mFormat[static_cast<std::size_t>(index)]->setProperty("index", index);
    menus.mDummy1 = menus.mOptions->addSeparator();
    menus.mDummy1->setObjectName(QStringLiteral("mDummy1"));
    menus.mMarkers = item(menus.mOptions, "mMarkers", QT_TRANSLATE_NOOP("Menus", "World Location Markers"), true);
    menus.mPin = item(menus.mOptions, "mPin", QT_TRANSLATE_NOOP("Menus", "Pin This Place"), true);
    menus.mDummy2 = menus.mOptions->addSeparator();
    menus.mDummy2->setObjectName(QStringLiteral("mDummy2"));
    menus.mDayNight = item(menus.mOptions, "mDayNight", QT_TRANSLATE_NOOP("Menus", "&Day and Night"), true);
    menus.mDummy3 = menus.mOptions->addSeparator();
    menus.mDummy3->setObjectName(QStringLiteral("mDummy3"));
    menus.mNextShared =
        item(menus.mOptions, "mNextShared", QT_TRANSLATE_NOOP("Menus", "Next Shared Working Hour"), false);
    menus.mPreviousShared =
        item(menus.mOptions, "mPreviousShared", QT_TRANSLATE_NOOP("Menus", "Previous Shared Working Hour"), false);
    // Shortcuts of the window: they act wherever its focus is, so they never
    // reach the map's keys.
    for (auto [action, key] : {std::pair{menus.mPin, QKeySequence(Qt::CTRL | Qt::Key_D)},
                               std::pair{menus.mNextShared, QKeySequence(Qt::Key_F3)},
                               std::pair{menus.mPreviousShared, QKeySequence(Qt::SHIFT | Qt::Key_F3)}}) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }

    menus.mHelp = menu("mHelp", QT_TRANSLATE_NOOP("Menus", "&Help"));
    menus.mHelpTopics = item(menus.mHelp, "mHelpTopics", QT_TRANSLATE_NOOP("Menus", "Help &Topics"), false);
    menus.mHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    menus.mHelpTopics->setShortcutContext(Qt::WindowShortcut);
    menus.mAbout = item(menus.mHelp, "mAbout", QT_TRANSLATE_NOOP("Menus", "&About"), false);
    return menus;
}

}  // namespace mainwindow
