// The main window's remaining menu commands: the desktop's date and time
// settings, the help page, the About box, Exit, and the Options menu popped up
// from the time label. Outside programs go through the services' launcher,
// started directly with their arguments; one that is missing changes nothing.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "aboutbox/about.h"
#include "timebox.h"
#include "toolkit/desktopprograms.h"
#include "toolkit/launcher.h"

toolkit::Launcher& Timebox::MenuLauncher() const {
    static toolkit::ProcessLauncher hostLauncher;
    return services_.launcher != nullptr ? *services_.launcher : hostLauncher;
}

void Timebox::mLocal_Click() {
    toolkit::Launcher& launcher = MenuLauncher();
    if (const std::optional<toolkit::ProgramCall> call = toolkit::DateTimeSettingsCall(launcher)) {
        launcher.Start(*call);
    }
}

void Timebox::mHelpTopics_Click() {
    const QString folder = services_.appDirectory.empty() ? QCoreApplication::applicationDirPath()
                                                          : QString::fromStdString(services_.appDirectory.string());
    // Whether the page is there is the viewer's concern once it has started.
    MenuLauncher().Start(toolkit::OpenFileCall(toolkit::HelpFilePath(folder)));
}

void Timebox::mAbout_Click() {
    // Made afresh and released on closing, so its globe starts again at 211.
    aboutbox::About about(this);
    about.exec();
}

void Timebox::mExit_Click() { close(); }

void Timebox::TimeLabel_MouseDown(QPoint globalPos) { mOptions->popup(globalPos); }
