#include "menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace mainwindow {

int Menus::CheckedFormat() const {
    for (int index = 0; index < 3; ++index)
        if (mFormat[static_cast<std::size_t>(index)]->isChecked()) return index;
    return -1;
}

Menus BuildMenus(QMenuBar& bar) {
    const auto menu = [&bar](const char* name, const char* caption) {
        QMenu* made = bar.addMenu(QString::fromLatin1(caption));
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    const auto item = [](QMenu* owner, const char* name, const char* caption, bool checkable) {
        QAction* made = owner->addAction(QString::fromLatin1(caption));
        made->setObjectName(QString::fromLatin1(name));
        made->setCheckable(checkable);
        return made;
    };
    Menus menus;
    menus.mFile = menu("mFile", "&File");
    menus.mLocal = item(menus.mFile, "mLocal", "System Date && Time Settings", false);
    menus.mWakeup = item(menus.mFile, "mWakeup", "Wakeup Call", true);
    menus.mExit = item(menus.mFile, "mExit", "&Exit", false);

    menus.mOptions = menu("mOptions", "&Options");
    menus.mFormat[0] = item(menus.mOptions, "mFormat", "System Format (Regional Settings)", true);
    menus.mFormat[1] = item(menus.mOptions, "mFormat", "12 Hour Format (AM or PM)", true);
    menus.mFormat[2] = item(menus.mOptions, "mFormat", "24 Hour Format", true);
    for (int index = 0; index < 3; ++index)
        menus.mFormat[static_cast<std::size_t>(index)]->setProperty("index", index);
    menus.mDummy1 = menus.mOptions->addSeparator();
    menus.mDummy1->setObjectName(QStringLiteral("mDummy1"));
    menus.mMarkers = item(menus.mOptions, "mMarkers", "World Location Markers", true);
    menus.mDummy2 = menus.mOptions->addSeparator();
    menus.mDummy2->setObjectName(QStringLiteral("mDummy2"));
    menus.mDayNight = item(menus.mOptions, "mDayNight", "&Day and Night", true);

    menus.mHelp = menu("mHelp", "&Help");
    menus.mHelpTopics = item(menus.mHelp, "mHelpTopics", "Help &Topics", false);
    menus.mHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    menus.mHelpTopics->setShortcutContext(Qt::WindowShortcut);
    menus.mAbout = item(menus.mHelp, "mAbout", "&About", false);
    return menus;
}

}  // namespace mainwindow
