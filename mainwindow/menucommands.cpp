#include "menucommands.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "aboutbox/about.h"
#include "toolkit/desktopprograms.h"
#include "toolkit/launcher.h"
#include "toolkit/translations.h"

namespace mainwindow {

MenuCommands::MenuCommands(QWidget* window, toolkit::Launcher& launcher, std::filesystem::path appDirectory,
                           Message message)
    : QObject(window),
      window_(window),
      launcher_(launcher),
      appDirectory_(std::move(appDirectory)),
      message_(std::move(message)) {}

void MenuCommands::OpenDateTimeSettings() {
    // A program that fails later reports back after this returned; the
    // window may be gone by then.
    const QPointer<MenuCommands> alive(this);
    const auto failed = [this, alive] {
        if (alive) message_(QCoreApplication::translate("MenuCommands", "The date and time settings could not be opened."));
    };
    const std::optional<toolkit::ProgramCall> call = toolkit::DateTimeSettingsCall(launcher_);
    if (!call) {
        message_(QCoreApplication::translate("MenuCommands", "No program for the date and time settings was found."));
        return;
    }
    if (!launcher_.StartWatched(*call, failed)) failed();
}

QString MenuCommands::HelpPage() const {
    const QString folder = appDirectory_.empty() ? QCoreApplication::applicationDirPath()
                                                 : QString::fromStdString(appDirectory_.string());
    return toolkit::ProgramHelpPage(folder);
}

void MenuCommands::OpenHelp() {
    // The page in the program's language, or the English one where there is none.
    const QString page = HelpPage();
    // The viewer (xdg-open) ends in failure when it finds no program for the
    // page or no page.
    const QPointer<MenuCommands> alive(this);
    const auto failed = [this, alive, page] {
        if (alive)
            message_(QCoreApplication::translate("MenuCommands", "The help page could not be opened. It is the file\n%1")
                         .arg(page));
    };
    if (!launcher_.StartWatched(toolkit::OpenFileCall(page), failed)) failed();
}

void MenuCommands::ShowAbout() {
    // Made afresh and released on closing, so its globe starts again at 211;
    // window-modal, without a loop of its own.
    // It names the page Help Topics opens.
    auto* about = new aboutbox::About(window_, HelpPage());
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

}  // namespace mainwindow
