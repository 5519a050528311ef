// What every part of the main window shows after an event, and what that
// event asks to be done once: the one value the window's plain logic
// (timeboxmodel.h) answers each event with. The parts take their piece of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "band.h"
#include "mapmarkers.h"
#include "timecalc/sunposition.h"
#include "wakeupcall.h"

namespace windowlogic {

struct TimeboxView {
    struct Banner {
        int row = -1;              // the list's selected position; -1: none
        std::string place;         // cboText: the list text of the place shown ("Label1" before the first)
        std::string time;          // TimeLabel, in the clock format, at the moment shown
        std::string daylight;      // DSTlabel
        std::string moment;        // the second line: where the moment shown stands; empty: now
        std::string sun;           // the second line: sunrise and sunset; empty: Day and Night off
        int globeFrame = 0;        // globe bitmap [189:212]
        bool listCanOpen = true;   // the list opens, and its arrow shows pressed (not while the wakeup panel is in front)
        // Changes whenever the list of places does (a city added or removed):
        // the list then shows the model's places anew.
        std::uint64_t placesRevision = 0;
    } banner;
    struct Map {
        bool inFront = true;              // in front of the wakeup panel
        std::string place;                // the selected place's list text (the map's description)
        std::vector<MarkerText> markers;  // the selected ring and name first, then the bare rings
        // The pinned places' labels beside their markers ("Tokyo 09:00", with
        // the weekday, "Tokyo Wed 09:00", when it is not the selected place's);
        // the selected place keeps its own name instead.
        struct Label {
            double x = 0;  // the marker, map pixels
            double y = 0;
            std::string text;
            Band band = Band::OffHours;
            bool operator==(const Label&) const = default;
        };
        std::vector<Label> labels;
        std::uint64_t markersRevision = 0;  // changes whenever `markers` or `labels` do
        bool night = false;               // the night side shaded
        timecalc::SunPosition sun;        // with `night`: the sun at the moment shown
        std::uint64_t nightRevision = 0;  // changes whenever the shading does
    } map;
    // The bias strip: standard, current and local; all empty: nothing drawn.
    std::array<std::string, 3> strip;
    // The row of pinned places under the strip, in pin order; empty: no row.
    struct Pinned {
        std::string name;         // the list text before its parenthesis: "Tokyo"
        std::string weekdayTime;  // "Mon 09:00 am", at the moment shown
        Band band = Band::OffHours;
        std::string bandWord;     // "working hours", "off hours", "night"
        // "Pinned place, Tokyo (Japan), Monday 09:00 am, working hours"
        std::string accessibleName;
        bool operator==(const Pinned&) const = default;
    };
    std::vector<Pinned> pinned;
    struct Panel {
        bool inFront = false;      // the wakeup panel in front of the map (mWakeup checked)
        std::string caption;       // Label1
        std::string alarmText;     // AlarmTime
        std::string remaining;     // AlarmRemaining ("00:00:00" until the first countdown)
        WakeupCall::Buttons buttons{.set = true, .cancel = false, .snooze = false};
    } panel;
    struct Menus {
        int format = -1;  // the checked mFormat item [0:2]; -1: none yet
        bool wakeup = false;     // mWakeup checked: the wakeup panel in front
        bool markers = false;
        bool dayNight = false;
        bool pinned = false;     // "Pin This Place" checked: the selected place is pinned
        bool canPin = true;      // "Pin This Place" active (not while the wakeup panel is in front)
        bool canSearch = false;  // Next and Previous Shared Working Hour active
        bool canAddCity = true;      // "Add a City…" active (not while the wakeup panel is in front)
        bool canRemoveCity = false;  // "Remove This City" active: an added city selected, the panel behind
        bool canShare = true;    // Copy the Times and Save as Calendar Event active (not while the wakeup panel is in front)
        bool panelIcon = false;  // "Show in the Panel" checked: the status icon wanted
        bool operator==(const Menus&) const = default;
    } menus;
    // The find box over the map: a city typed by its name, and the cities found.
    struct Finder {
        bool open = false;
        bool missing = false;  // the city data is not installed: a line saying so in place of results
        struct Result {
            std::string name;            // "Springfield"
            std::string where;           // "Illinois, United States of America"
            std::string time;            // "09:05 am", at the present, in the chosen format
            // "Springfield, Illinois, United States of America, 09:05 am"
            std::string accessibleName;
            bool operator==(const Result&) const = default;
        };
        std::vector<Result> results;  // best first; the first is selected whenever they change
        std::uint64_t resultsRevision = 0;  // changes whenever the cities found do
    } finder;
    struct Window {
        // The rows under the map: the bias strip, and the pinned places' row
        // while a place is pinned [1:2].
        int rowsBelowMap = 1;
        // The caption of the minimised window: the place's time at the
        // present, in the clock format, whatever moment is shown.
        std::string minimisedCaption;
        // Nothing shown can change before the minute turns, short of an
        // event: the window's timer may sleep until then.
        bool stillTillMinute = false;
    } window;

    // The status icon's lines (panellines.h), while it is wanted; else none.
    std::vector<std::string> panelLines;

    // Where the keyboard focus goes.
    enum class Focus { Unchanged, Map, AlarmTime, CityField };
    // A message box with an OK button and the application title.
    struct Message {
        std::string text;
        Focus afterClosing = Focus::Unchanged;  // where the focus goes once it is closed
        bool operator==(const Message&) const = default;
    };
    // What the last event asks to be done once.
    struct Effects {
        std::optional<WakeupCall::Notice> notice;  // show this desktop notice
        bool askAttention = false;  // a ring began: a window not in front asks for the user's attention
        bool withdrawNotice = false;
        bool playAlarm = false;     // play alarm.wav, never over a sound still playing
        bool stopSound = false;
        bool picked = false;        // a place was picked: the list closes
        Focus focus = Focus::Unchanged;
        std::optional<Message> message;
        std::vector<std::string> warnings;  // lines for the standard error (stored cities dropped)
        std::optional<std::string> copyText;  // put this plain text on the clipboard
        // Offer to save this calendar event: the save dialog with the file's
        // name in the user's home folder; the contents are written once a
        // file is chosen.
        struct CalendarFile {
            std::string fileName;
            std::string contents;
            bool operator==(const CalendarFile&) const = default;
        };
        std::optional<CalendarFile> saveCalendar;
    } effects;
    // A tick that changed nothing: the window keeps what it shows.
    bool unchanged = false;
};

}  // namespace windowlogic
