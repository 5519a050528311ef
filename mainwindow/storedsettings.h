// The window's settings in the per-user store, application and section
// "VizuvOrev": read at start-up as the texts stored, written at shutdown.
// Keys: "Default", "TimeFormat", "DayNight", "Pinned" (a string list),
// "Left" and "Top" (twips).
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "windowlogic/windowsettings.h"

namespace toolkit {
class SettingsStore;
}

namespace mainwindow {

inline const QString kSettingsApplication = QStringLiteral("VizuvOrev");
inline const QString kSettingsSection = QStringLiteral("VizuvOrev");

// One stored text; nothing when the key is absent or unreadable.
std::optional<std::string> StoredText(toolkit::SettingsStore& store, const char* key);
// What the window's logic starts from.
windowlogic::StoredSettings ReadStoredSettings(toolkit::SettingsStore& store);
// The logic's settings, and the window's edges (twips) unless it is minimised;
// then writes the store. A store that cannot be written (a read-only folder,
// a full disk) loses this run's settings; closing goes on.
void SaveSettings(toolkit::SettingsStore& store, const windowlogic::SettingsToSave& settings,
                  std::optional<std::pair<int, int>> edges);

}  // namespace mainwindow
