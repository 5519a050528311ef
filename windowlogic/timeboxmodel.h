// The main window as a plain object: its whole state (the selected place,
// the time format, the moment shown, the markers and Day-and-Night switches,
// the wakeup call, the sun's times) and its answer to every event. Each event
// comes with one reading of the host's clock and is answered with one value,
// TimeboxView: what every part of the window shows now, and what to send (a
// notice, a sound). The window (mainwindow/timebox.h) only wires Qt's events
// to it and hands the view to its parts; tests drive it with a fake clock.
//
// Clocks: the reading is the present (host local time, LocalBias); the
// place's clock is the reading's instant plus the place's offset; a moment
// the user looks at is another instant shown the same way, while the alarm
// always runs on the present.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "locations/zonetable.h"
#include "mapmarkers.h"
#include "placeclock.h"
#include "suntimestext.h"
#include "timecalc/hostreading.h"
#include "timecalc/sunposition.h"
#include "wakeupcall.h"
#include "words.h"
#include "workinghours.h"

namespace toolkit {
class Clock;
class WorkWeek;
class ZoneDatabase;
}  // namespace toolkit

namespace windowlogic {

// At most this many places are pinned.
inline constexpr std::size_t kMostPinned = 8;

// What every part of the window shows after an event.
struct TimeboxView {
    struct Banner {
        int row = -1;              // the list's selected position; -1: none
        std::string place;         // cboText: the list text of the place shown ("Label1" before the first)
        std::string time;          // TimeLabel, in the clock format, at the moment shown
        std::string daylight;      // DSTlabel
        std::string moment;        // the second line: where the moment shown stands; empty: now
        std::string sun;           // the second line: sunrise and sunset; empty: Day and Night off
        int globeFrame = 0;        // globe bitmap [189:212]
    } banner;
    struct Map {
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
        bool markers = false;
        bool dayNight = false;
        bool pinned = false;     // "Pin This Place" checked: the selected place is pinned
        bool canPin = true;      // "Pin This Place" active (not while the wakeup panel is in front)
        bool canSearch = false;  // Next and Previous Shared Working Hour active
    } menus;
    // The place's time at the present, in the clock format: the caption of
    // the minimised window.
    std::string presentTime;
    // What the last event asks to be done once.
    struct Effects {
        std::optional<WakeupCall::Notice> notice;  // show this desktop notice
        bool askAttention = false;  // a ring began: a window not in front asks for the user's attention
        bool withdrawNotice = false;
        bool playAlarm = false;     // play alarm.wav, never over a sound still playing
        bool stopSound = false;
        bool invalidAlarmTime = false;  // the message "Invalid Alarm Time Specified", then focus AlarmTime
        bool tooManyPinned = false;     // the message "At most 8 places can be pinned."
        // The message that no hour is shared, naming this place (its list text).
        std::optional<std::string> noSharedHour;
    } effects;
};

// The settings as stored (texts; absent: never stored).
struct StoredSettings {
    std::optional<std::string> defaultRow;  // "Default"
    std::optional<std::string> timeFormat;  // "TimeFormat"
    std::optional<std::string> dayNight;    // "DayNight"
    std::vector<std::string> pinned;         // "Pinned": list texts in pin order
};

// The settings to store at shutdown.
struct SettingsToSave {
    int row = -1;         // "Default"
    int format = -1;      // "TimeFormat"; -1: none checked, not saved
    bool dayNight = false;  // "DayNight"
    std::vector<std::string> pinned;  // "Pinned"
};

class TimeboxModel {
public:
    // `places` are the list's texts, row r of `table` at position r. The
    // table, the database and the clock must outlive the model; the clock is
    // asked only for the host's offset at a moment other than now (At).
    // `shortTimePattern`: the desktop's short time, for the system format's
    // hours and minutes. `mapWidth`: the map's drawing width, map pixels.
    TimeboxModel(const locations::ZoneTable& table, std::vector<std::string> places, toolkit::ZoneDatabase& zones,
                 toolkit::WorkWeek& workWeek, const toolkit::Clock& clock, Words words, std::string shortTimePattern,
                 int mapWidth);

    // Start-up: the stored place (position 0 when there is none, or it is
    // past the list), the stored format, Day and Night, the pinned places
    // (the first 8 texts that are in the list).
    const TimeboxView& Start(const StoredSettings& stored, const timecalc::HostReading& now);
    // The one-second tick.
    const TimeboxView& Tick(const timecalc::HostReading& now);
    // A place picked in the list (or the list's selection taken away: -1):
    // the selection update. The same place again (the markers switch) keeps
    // the wakeup call as it is armed.
    const TimeboxView& Pick(int row, const timecalc::HostReading& now);
    // A key on the map (host virtual-key codes): the moment keys (Right,
    // Left, PageDown, PageUp, Home, Escape), else the list's keys (up, down,
    // an initial). Nothing while the wakeup panel is in front.
    const TimeboxView& Key(int keyCode, const timecalc::HostReading& now);
    // A click on the map at map pixels: the nearest marker's place.
    const TimeboxView& Click(double x, double y, const timecalc::HostReading& now);
    // The wheel over the map, in notches: away from the user earlier.
    const TimeboxView& Wheel(int notches, const timecalc::HostReading& now);
    // The menus.
    const TimeboxView& ChooseFormat(int index, const timecalc::HostReading& now);
    const TimeboxView& ToggleMarkers(const timecalc::HostReading& now);
    const TimeboxView& ToggleDayNight(const timecalc::HostReading& now);
    const TimeboxView& ToggleWakeup(const timecalc::HostReading& now);
    // Pin This Place: pins the selected place, or unpins it; a ninth is
    // refused with the message.
    const TimeboxView& TogglePin(const timecalc::HostReading& now);
    // Next (Previous) Shared Working Hour: the moment shown moves to the
    // first whole hour of the selected place's clock after (before) it,
    // within 14 days, at which every pinned place is at work for the whole
    // hour; none: the message names the place that shares the fewest.
    const TimeboxView& SharedWorkingHour(bool forwards, const timecalc::HostReading& now);
    // The wakeup panel: the text typed into AlarmTime, the scroll bar let go
    // at minutes after midnight [0:1439], and the buttons.
    void EditAlarmText(std::string text) { view_.panel.alarmText = std::move(text); }
    const TimeboxView& ScrollAlarm(int minutes);
    const TimeboxView& SetAlarm(const timecalc::HostReading& now);
    const TimeboxView& Snooze(const timecalc::HostReading& now);
    const TimeboxView& Cancel(const timecalc::HostReading& now);

    // The tooltip of a drawn marker within a click's reach of map pixels
    // (x, y): "Osaka (Japan) · Monday 03:31 pm · GMT+09:00" at the moment
    // shown; empty: none.
    std::string TooltipAt(double x, double y, const timecalc::HostReading& now) const;

    const TimeboxView& View() const { return view_; }
    bool WakeupInFront() const { return view_.panel.inFront; }
    SettingsToSave ToSave() const;
    // The reading and place clock last shown, and the alarm's day and time
    // (0: none): for tests and the benchmark.
    const timecalc::HostReading& ShownReading() const { return reading_; }
    const PlaceClock& ShownPlace() const { return place_; }
    timecalc::SerialDate WakeupAt() const { return wakeup_.WakeupAt(); }

private:
    // The work every event ends with: everything that shows the moment, the
    // alarm's step on the present. `placeChanged`: another place, so its
    // offsets show even if they equal the last ones.
    void Show(const timecalc::HostReading& now, bool placeChanged);
    void Select(int row, const timecalc::HostReading& now);
    void MoveMoment(std::optional<std::int64_t> instant, const timecalc::HostReading& now);
    void DrawMarkers();
    // The pinned row and labels at the moment shown, worked out again at a
    // new minute of it or when `force`.
    void ShowPinned(bool force);
    void ShowMenus();
    timecalc::OffsetAt OffsetsOf(int row) const;
    void ShowWakeup(const WakeupCall::Update& update);
    timecalc::HostReading Displayed(const timecalc::HostReading& now) const;
    // The selected place's offset at an instant; a tick within the minute of
    // the last lookup uses it again.
    PlaceOffset OffsetOfSelected(std::int64_t gmtSeconds);
    timecalc::OffsetAt SelectedOffsets() const;
    std::string HourMinutePattern() const;
    std::string SunLine();
    const TimeboxView& Answer();  // the view, its effects kept for this event only

    const locations::ZoneTable& table_;
    std::vector<std::string> places_;
    toolkit::ZoneDatabase& zones_;
    toolkit::WorkWeek& workWeek_;
    const toolkit::Clock& clock_;
    Words words_;
    std::string shortTimePattern_;
    int mapWidth_;

    int row_ = -1;                         // the selected place; -1: none
    std::string clockFormat_;              // TimeLabel's pattern
    std::string alarmFormat_;              // AlarmTime's pattern
    std::optional<std::int64_t> shownAt_;  // the moment looked at, GMT seconds; empty: now
    timecalc::HostReading reading_;        // the reading shown (now, or the moment looked at)
    PlaceClock place_;                     // the selected place's clock at that reading
    // The last offset lookup: the row, the minute (GMT seconds / 60) and the offset.
    int offsetRow_ = -2;
    std::int64_t offsetMinute_ = 0;
    PlaceOffset offset_;
    std::int64_t nightMinute_ = 0;        // the minute the shading was last worked out for
    // The sun's times last worked out: for this row, day of its clock and pattern.
    int sunRow_ = -1;
    CivilDaySpan sunDay_;
    std::string sunPattern_;
    std::string sunText_;
    WakeupCall wakeup_;
    std::vector<int> pins_;                // the pinned rows, in pin order
    std::int64_t pinnedMinute_ = 0;        // the minute of the moment shown the row was worked out for
    TimeboxView view_;
};

}  // namespace windowlogic
