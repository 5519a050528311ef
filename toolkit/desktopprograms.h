// The desktop's own programs behind two menu commands: its date-and-time
// settings, and its viewer for the help page. Only the choice is made here;
// starting goes through the Launcher seam (launcher.h).
#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <span>

#include "launcher.h"

namespace toolkit {

// One way to open the date-and-time settings, and the desktops it belongs to
// (names as in XDG_CURRENT_DESKTOP).
struct SettingsCandidate {
    ProgramCall call;
    QStringList desktops;
};

// The usual date-and-time settings programs, in the order they are tried.
std::span<const SettingsCandidate> DateTimeSettingsCandidates();

// The first installed candidate, taking first those that belong to one of the
// current desktops (a colon-separated XDG_CURRENT_DESKTOP, case ignored), then
// the rest in their order; nothing when none is installed. On "KDE" with both
// GNOME's and KDE's programs installed, KDE's is chosen.
std::optional<ProgramCall> ChooseDateTimeSettings(QStringView currentDesktops,
                                                  std::span<const SettingsCandidate> candidates,
                                                  const std::function<bool(const QString&)>& isInstalled);

// The same, with the usual candidates, this session's XDG_CURRENT_DESKTOP and
// the launcher's idea of what is installed.
std::optional<ProgramCall> DateTimeSettingsCall(const Launcher& launcher);

// Opens a local file in the desktop's preferred viewer for its type.
ProgramCall OpenFileCall(const QString& path);

// The help page: Pellicor.html in the given folder (the executable's).
QString HelpFilePath(const QString& programFolder);

}  // namespace toolkit
