// The main window's remaining menu commands: the desktop's date and time
// settings, the help page, the About box, Exit, and the Options menu popped up
// from the time label. Outside programs go through the services' launcher,
// started directly with their arguments; one that is missing, cannot be
// started or ends in failure is named in a message box, and nothing changes.
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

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
    const QPointer<Timebox> alive(this);
    const auto failed = [this, alive] {
        if (alive) ShowMessage(QStringLiteral("The date and time settings could not be opened."));
    };
    const std::optional<toolkit::ProgramCall> call = toolkit::DateTimeSettingsCall(launcher);
    if (!call) {
        ShowMessage(QStringLiteral("No program for the date and time settings was found."));
        return;
    }
    if (!launcher.StartWatched(*call, failed)) failed();
}

void Timebox::mHelpTopics_Click() {
    const QString folder = services_.appDirectory.empty() ? QCoreApplication::applicationDirPath()
                                                          : QString::fromStdString(services_.appDirectory.string());
    const QString page = toolkit::HelpFilePath(folder);
    // The viewer (xdg-open) ends in failure when it finds no program for the
    // page or no page.
    const QPointer<Timebox> alive(this);
    const auto failed = [this, alive, page] {
        if (alive) ShowMessage(QStringLiteral("The help page could not be opened. It is the file\n%1").arg(page));
    };
    if (!MenuLauncher().StartWatched(toolkit::OpenFileCall(page), failed)) failed();
}

void Timebox::mAbout_Click() {
    // Made afresh and released on closing, so its globe starts again at 211.
    aboutbox::About about(this);
    about.exec();
}

void Timebox::mExit_Click() { close(); }

void Timebox::TimeLabel_MouseDown(QPoint globalPos) { mOptions->popup(globalPos); }
