// The main window as a plain object: it routes each event, with one reading
// of the host's clock, to the small objects of the window's state (the
// selected place's clock, the moment shown, the sun, the pinned places, the
// markers, the wakeup panel) and answers with one value, TimeboxView: what
// every part shows now, and what to do once. The window
// (mainwindow/timebox.h) wires Qt's events to it; tests drive it with a fake
// clock.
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

#include "alarmpanel.h"
#include "cityfinding.h"
#include "cityindex.h"
#include "markerlayer.h"
#include "momentshown.h"
#include "panellines.h"
#include "pinnedplaces.h"
#include "place.h"
#include "placelist.h"
#include "selectedclock.h"
#include "sunandnight.h"
#include "timeboxview.h"
#include "timecalc/hostreading.h"
#include "windowsettings.h"
#include "words.h"

namespace toolkit {
class Clock;
class WorkWeek;
class ZoneDatabase;
}  // namespace toolkit

namespace windowlogic {

class TimeboxModel {
public:
    // `places` in list order: the shipped places; the added cities come
    // after them (Start, ChooseCity). The database, the week data and the clock must
    // outlive the model; the clock is asked only for the host's offset at a
    // moment other than now (Clock::At). `shortTimePattern`: the desktop's
    // short time, for the system format's hours and minutes. `mapWidth`: the
    // map's drawing width, map pixels.
    TimeboxModel(std::vector<Place> places, toolkit::ZoneDatabase& zones, toolkit::WorkWeek& workWeek,
                 const toolkit::Clock& clock, Words words, std::string shortTimePattern, int mapWidth);

    // Start-up: the stored place (position 0 when there is none, or it is
    // past the list), the stored format, Day and Night, the pinned places.
    const TimeboxView& Start(const StoredSettings& stored, const timecalc::HostReading& now);
    // The one-second tick. Within a minute it usually changes nothing: the
    // view then says so (`unchanged`) and keeps what it held. Every view says
    // whether the ticks before the minute's turn may be left out
    // (`window.stillTillMinute`).
    const TimeboxView& Tick(const timecalc::HostReading& now);
    // The window emptied something it showed (TimeLabel, on minimising): the
    // next tick shows everything anew, as at a minute's turn, and the view
    // asks for that tick within the second.
    void ShowAllAtNextTick() {
        lastShown_.reset();
        view_.window.stillTillMinute = false;
    }
    // A place picked in the list (or the list's selection taken away: -1):
    // the selection update. The same place again keeps the wakeup call as it
    // is armed.
    const TimeboxView& Pick(int index, const timecalc::HostReading& now);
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
    // Show in the Panel: the status icon wanted, or not.
    const TimeboxView& TogglePanelIcon(const timecalc::HostReading& now);
    // Pin This Place: pins the selected place, or unpins it; a ninth is
    // refused with the message.
    const TimeboxView& TogglePin(const timecalc::HostReading& now);
    // Next (Previous) Shared Working Hour (pinnedplaces.h); none: the
    // message names the place that shares the fewest.
    const TimeboxView& SharedWorkingHour(bool forwards, const timecalc::HostReading& now);
    // The find box: opened (Add a City…), closed (Escape), the cities found
    // for the text typed, or none to find at all (the city data missing).
    const TimeboxView& OpenFinder(const timecalc::HostReading& now);
    const TimeboxView& CloseFinder(const timecalc::HostReading& now);
    const TimeboxView& FoundCities(std::vector<toolkit::City> cities, const timecalc::HostReading& now);
    const TimeboxView& CityDataMissing(const timecalc::HostReading& now);
    // A result chosen: a city that is a shipped place (ShippedPlaceFinder,
    // with `fold`) selects that place; one already added selects it; else it
    // is added at the end of the list and selected, unless kMostAddedCities
    // are, which the message refuses. The box closes.
    const TimeboxView& ChooseCity(int row, const SearchFold& fold, const timecalc::HostReading& now);
    // Remove This City: the selected added city leaves the list, its pin and
    // its marker with it; the place before it is selected.
    const TimeboxView& RemoveCity(const timecalc::HostReading& now);
    // Copy the Times: the moment shown on the selected place's clock and
    // each pinned place's, as text for the clipboard (effects.copyText).
    const TimeboxView& CopyTimes(const timecalc::HostReading& now);
    // Save as Calendar Event: the moment shown as an hour's calendar event,
    // its UID of the random bytes given (effects.saveCalendar).
    const TimeboxView& SaveCalendarEvent(const std::array<std::uint8_t, 16>& uidBytes,
                                         const timecalc::HostReading& now);
    // The event's file could not be written, for the system's `reason`.
    const TimeboxView& CalendarNotSaved(const std::string& reason, const timecalc::HostReading& now);
    // The wakeup panel: the text typed into AlarmTime, the scroll bar let go
    // at minutes after midnight [0:1439], and the buttons.
    const TimeboxView& EditAlarmText(std::string text, const timecalc::HostReading& now);
    const TimeboxView& ScrollAlarm(int minutes, const timecalc::HostReading& now);
    const TimeboxView& SetAlarm(const timecalc::HostReading& now);
    const TimeboxView& Snooze(const timecalc::HostReading& now);
    const TimeboxView& Cancel(const timecalc::HostReading& now);

    // The tooltip of a drawn marker within a click's reach of map pixels
    // (x, y): "Osaka (Japan) · Monday 03:31 pm · GMT+09:00" at the moment
    // shown; empty: none.
    std::string TooltipAt(double x, double y, const timecalc::HostReading& now) const;

    const TimeboxView& View() const { return view_; }
    const std::vector<Place>& Places() const { return places_; }
    SettingsToSave ToSave() const;
    // The reading and place clock last shown, and the alarm's day and time
    // (0: none): for tests and the benchmark.
    const timecalc::HostReading& ShownReading() const { return reading_; }
    const PlaceClock& ShownPlace() const { return shownClock_; }
    timecalc::SerialDate WakeupAt() const { return alarm_.Call().WakeupAt(); }

private:
    // Every event: its effects only, its own step, then everything shown at
    // the moment (Show), and where the focus goes when the panel came to the
    // front or went behind.
    template <class Step>
    const TimeboxView& On(const timecalc::HostReading& now, Step step) {
        const bool panelBefore = BeginEvent();
        step();
        return EndEvent(now, panelBefore);
    }
    bool BeginEvent();  // the effects cleared; whether the panel was in front
    const TimeboxView& EndEvent(const timecalc::HostReading& now, bool panelBefore);
    void Show(const timecalc::HostReading& now);
    // Nothing shown can change before the minute turns, short of an event.
    bool StillTillMinute() const;
    // A tick at `now` would show nothing new.
    bool ChangesNothing(const timecalc::HostReading& now) const;
    void Select(int index, const timecalc::HostReading& now);
    void UseFormat(int index);
    std::string HourMinutePattern() const;
    // The copied times of the moment shown; empty: no place selected.
    std::string CopiedTimesAt(std::int64_t moment) const;
    const Place* SelectedPlace() const;
    const std::string& SelectedText() const;

    void AddCity(const toolkit::City& city, const SearchFold& fold, const timecalc::HostReading& now);

    PlaceList list_;                      // the shipped places, then the added cities
    const std::vector<Place>& places_;    // list_.All()
    toolkit::ZoneDatabase& zones_;
    Words words_;
    std::string shortTimePattern_;
    int mapWidth_;

    TimeboxView view_;
    int selected_ = -1;           // the place selected; -1: none
    std::string clockFormat_;     // TimeLabel's pattern
    timecalc::HostReading reading_;  // the reading shown (now, or the moment looked at)
    PlaceClock shownClock_;       // the selected place's clock at that reading
    SelectedClock clock_;
    MomentShown moment_;
    SunAndNight sun_;
    PinnedPlaces pinned_;
    MarkerLayer markers_;
    AlarmPanel alarm_;
    CityFinding finder_;
    PanelLines panelLines_;
    std::optional<timecalc::HostReading> lastShown_;  // the present when everything was last shown
};

}  // namespace windowlogic
