// The menu commands that reach outside the window: the desktop's date and
// time settings and the help page, started through the launcher, and the
// About box. A program that is missing, cannot be started or ends in failure
// is named in a message, and nothing changes.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace toolkit {
class Launcher;
}

namespace mainwindow {

class MenuCommands : public QObject {
    Q_OBJECT
public:
    // Shows a message to the user (a message box with the window's title).
    using Message = std::function<void(const QString& text)>;
    // `window` owns the commands and the About box; the launcher must outlive it.
    MenuCommands(QWidget* window, toolkit::Launcher& launcher, std::filesystem::path appDirectory, Message message);

    void OpenDateTimeSettings();  // mLocal
    void OpenHelp();              // mHelpTopics: the help page beside the program
    void ShowAbout();             // mAbout

private:
    // The help page beside the program (in the window's program folder) in
    // the program's language, or the English one where there is none.
    QString HelpPage() const;

    QWidget* window_;
    toolkit::Launcher& launcher_;
    std::filesystem::path appDirectory_;
    Message message_;
};

}  // namespace mainwindow
