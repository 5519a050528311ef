/*
 * Picks the desktop program that opens the date-and-time settings, and builds the call that opens
 * the help page. DateTimeSettingsCall reads XDG_CURRENT_DESKTOP and passes it, the fixed candidate
 * list and the launcher's install check to ChooseDateTimeSettings. That function reads nothing
 * else, so any desktop list and install check can be given to it. Nothing here starts a program;
 * the caller gets a ProgramCall or nothing.
 */
#include "desktopprograms.h"

#include <QDir>
#include <array>

namespace toolkit {

namespace {

// GNOME and its relatives first, then KDE Plasma 6 and 5, then Cinnamon and
// the older panel of MATE and Xfce sessions.
const std::array<SettingsCandidate, 7>& Candidates() {
    // Built once, on the first call, and kept, so the span that DateTimeSettingsCandidates returns
    // stays valid. time-admin is called with no arguments.
    static const std::array<SettingsCandidate, 7> candidates{{
        {{QStringLiteral("gnome-control-center"), {QStringLiteral("datetime")}},
         {QStringLiteral("GNOME"), QStringLiteral("Unity")}},
        {{QStringLiteral("budgie-control-center"), {QStringLiteral("datetime")}}, {QStringLiteral("Budgie")}},
        {{QStringLiteral("kcmshell6"), {QStringLiteral("kcm_clock")}}, {QStringLiteral("KDE")}},
        {{QStringLiteral("kcmshell5"), {QStringLiteral("kcm_clock")}}, {QStringLiteral("KDE")}},
        {{QStringLiteral("systemsettings"), {QStringLiteral("kcm_clock")}}, {QStringLiteral("KDE")}},
        {{QStringLiteral("cinnamon-settings"), {QStringLiteral("calendar")}},
         {QStringLiteral("X-Cinnamon"), QStringLiteral("Cinnamon")}},
        {{QStringLiteral("time-admin"), {}}, {QStringLiteral("MATE"), QStringLiteral("XFCE")}},
    }};
    return candidates;
}

// An empty list of session desktops belongs to no candidate.
bool BelongsTo(const SettingsCandidate& candidate, const QStringList& desktops) {
    for (const QString& desktop : desktops) {
        if (candidate.desktops.contains(desktop, Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

std::span<const SettingsCandidate> DateTimeSettingsCandidates() { return Candidates(); }

std::optional<ProgramCall> ChooseDateTimeSettings(QStringView currentDesktops,
                                                  std::span<const SettingsCandidate> candidates,
                                                  const std::function<bool(const QString&)>& isInstalled) {
    // SkipEmptyParts drops empty names, so an unset variable gives no desktops and every candidate
    // waits for the second pass.
    const QStringList desktops = currentDesktops.toString().split(u':', Qt::SkipEmptyParts);
    // The first pass takes only the candidates of a current desktop and the second only the rest,
    // so each is tried once. On "KDE" with only gnome-control-center installed, the second pass
    // returns GNOME's program.
    for (const bool ownDesktop : {true, false}) {
        for (const SettingsCandidate& candidate : candidates) {
            if (BelongsTo(candidate, desktops) != ownDesktop) continue;
            if (isInstalled(candidate.call.program)) return candidate.call;
        }
    }
    return std::nullopt;
}

std::optional<ProgramCall> DateTimeSettingsCall(const Launcher& launcher) {
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return ChooseDateTimeSettings(desktops, DateTimeSettingsCandidates(),
                                  [&launcher](const QString& program) { return launcher.IsInstalled(program); });
}

ProgramCall OpenFileCall(const QString& path) { return {QStringLiteral("xdg-open"), {path}}; }

QString HelpFilePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("Pellicor.html"));
}

}  // namespace toolkit
