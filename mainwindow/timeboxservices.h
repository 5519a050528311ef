// The host services the main window works with: what main.cpp builds for
// the program, and what a test hands in instead (fakes from tests/support/).
#pragma once

#include <QAction>
#include <QIcon>
#include <QList>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "windowlogic/place.h"
#include "windowlogic/words.h"

namespace toolkit {
class CityData;
class Clock;
class FileWriter;
class Launcher;
class Notifier;
class SettingsStore;
class StatusIcon;
class WavePlayer;
class WorkWeek;
class ZoneDatabase;
}  // namespace toolkit

// The host services the window works with, built by the program's entry
// (main.cpp) or by a test; none is owned, and each must outlive the window.
struct TimeboxServices {
    // Folder of the executable: holds alarm.wav and the help page.
    std::filesystem::path appDirectory;
    // The places of the list, in its order (main.cpp reads them from the
    // place file beside the program).
    std::vector<windowlogic::Place> places;
    toolkit::Clock& clock;               // the host's clock, read once per action
    toolkit::SettingsStore& settings;    // the per-user settings store
    toolkit::ZoneDatabase& zones;        // the tz database the places' offsets come from
    toolkit::WavePlayer& wavePlayer;     // plays alarm.wav
    toolkit::Notifier& notifier;         // the desktop notice of a ring
    toolkit::Launcher& launcher;         // starts the date-and-time settings and the help viewer
    toolkit::WorkWeek& workWeek;         // each place's weekend, for the working hours
    toolkit::FileWriter& fileWriter;     // writes the calendar event the user saves, whole or not at all
    // Makes the status icon in the desktop's panel with the window's icon
    // and the commands of its menu (toolkit::PanelIcon in the program); the
    // window calls it once, when the icon is first wanted or Options first
    // opens. Empty: no icon is ever made and "Show in the Panel" stays
    // inactive.
    std::function<std::unique_ptr<toolkit::StatusIcon>(const QIcon& icon, QList<QAction*> items)> makeStatusIcon;
    const windowlogic::Words& words;     // the plain logic's words in the user's language
    // The desktop's short time pattern ("hh:mm am/pm"), for the system format.
    std::string shortTimePattern;
    // Shows a message with an OK button and a caption (the invalid alarm
    // time, a help page or settings program that could not be opened).
    // Empty: the window's own message box, window-modal.
    std::function<void(const QString& text, const QString& caption)> messageBox;
    // The cities a user can add by name, read when the find box first opens
    // (toolkit::GeonamesCityData for the program). None: the box says the
    // city data is not installed.
    toolkit::CityData* cityData = nullptr;
};
