/*
 * Runs every window event through one frame: BeginEvent clears the one-shot effects and notes
 * whether the wakeup panel is in front, the event's own step changes the state, and EndEvent calls
 * Show, which rebuilds every part of view_ from a single reading of the moment shown. The small
 * objects (clock_, moment_, sun_, pinned_, markers_, alarm_, finder_, panelLines_) each write
 * their own piece of view_ during Show, so later steps in Show may read what earlier ones wrote.
 * Tick can skip the whole frame when lastShown_ proves that nothing shown could have changed
 * within the minute.
 */
#include "timeboxmodel.h"

#include <algorithm>

#include "chooser.h"
#include "formatchoice.h"
#include "globeframe.h"
#include "markertooltip.h"
#include "placeoffset.h"
#include "timecalc/format.h"

namespace windowlogic {

// The initialiser order follows the members' declaration order: places_ binds to list_.All(), and
// pinned_, alarm_ and panelLines_ take words_ and view_, so each of these must stay declared after
// what it uses.
TimeboxModel::TimeboxModel(std::vector<Place> places, toolkit::ZoneDatabase& zones, toolkit::WorkWeek& workWeek,
                           const toolkit::Clock& clock, Words words, std::string shortTimePattern, int mapWidth)
    : list_(std::move(places)),
      places_(list_.All()),
      zones_(zones),
      words_(std::move(words)),
      shortTimePattern_(std::move(shortTimePattern)),
      mapWidth_(mapWidth),
      clock_(zones),
      moment_(clock),
      pinned_(places_, zones, workWeek, words_),
      alarm_(words_, view_),
      finder_(zones),
      panelLines_(places_, zones, workWeek, words_) {
    // The captions of a window that has shown nothing yet.
    view_.banner.place = "Label1";
    view_.banner.time = "12:00 AM";
    view_.banner.daylight = words_.standardTime;
}

bool TimeboxModel::BeginEvent() {
    // One-shot requests such as a message or a sound must not be repeated by the next event, so
    // each event starts with no effects.
    view_.effects = {};
    view_.unchanged = false;
    // The panel's state before the step lets EndEvent tell whether this event brought the panel to
    // the front or sent it behind.
    return alarm_.InFront();
}

const TimeboxView& TimeboxModel::EndEvent(const timecalc::HostReading& now, bool panelBefore) {
    // lastShown_ is set before StillTillMinute runs, because that check is false while nothing has
    // been shown.
    Show(now);
    lastShown_ = now;
    view_.window.stillTillMinute = StillTillMinute();
    // Focus moves only when the panel's state flipped, e.g. ToggleWakeup bringing it to the front
    // moves focus to AlarmTime; this overrides any focus the step or Show chose.
    if (alarm_.InFront() != panelBefore)
        view_.effects.focus = alarm_.InFront() ? TimeboxView::Focus::AlarmTime : TimeboxView::Focus::Map;
    return view_;
}

const TimeboxView& TimeboxModel::Start(const StoredSettings& stored, const timecalc::HostReading& now) {
    return On(now, [&] {
        // UseFormat ignores an index FormatChoiceOf rejects, leaving menus.format at -1.
        UseFormat(StoredFormatIndex(stored.timeFormat));
        view_.menus.dayNight = StoredDayNight(stored.dayNight);
        // The added cities after the shipped places.
        view_.effects.warnings = list_.Restore(stored.cities, zones_, now.gmtSeconds);
        view_.menus.panelIcon = StoredPanel(stored.panel);
        pinned_.Restore(stored.pinned);
        // The stored place, or the first when it is not a position in the list.
        const int count = static_cast<int>(places_.size());
        const int position = StoredListPosition(stored.defaultRow);
        // E.g. 10 places with a stored position of 12 selects position 0; an empty list selects
        // nothing and selected_ stays -1.
        if (count > 0) Select(position >= 0 && position < count ? position : 0, now);
    });
}

const TimeboxView& TimeboxModel::Tick(const timecalc::HostReading& now) {
    // In the skipped case lastShown_ is left untouched, so later ticks keep comparing against the
    // last full show, not the last tick.
    if (ChangesNothing(now)) {
        view_.effects = {};
        view_.unchanged = true;
        return view_;
    }
    // The empty step still runs the full frame, so a minute's turn refreshes everything through
    // Show.
    return On(now, [] {});
}

bool TimeboxModel::StillTillMinute() const {
    // Everything the window shows of the present turns with its minute, and
    // only with it, while no other moment is shown, no alarm is set (a ring
    // or a snooze need not begin on a minute's turn) and the clock has no
    // seconds (format item 0 has).
    return lastShown_ && !moment_.Moved() && alarm_.Call().CurrentState() == WakeupCall::State::Idle &&
           view_.menus.format != kFormatWithSeconds;
}

bool TimeboxModel::ChangesNothing(const timecalc::HostReading& now) const {
    // A change of the host's bias also forces a show. E.g. last shown at 10:15:05 and now 10:15:59
    // give the same MinuteNumber and skip; 10:16:00 shows.
    return StillTillMinute() && now.localBias == lastShown_->localBias &&
           timecalc::MinuteNumber(now.gmtSeconds) == timecalc::MinuteNumber(lastShown_->gmtSeconds);
}

const TimeboxView& TimeboxModel::Pick(int index, const timecalc::HostReading& now) {
    return On(now, [&] {
        // Any index outside the list, not only -1, clears the selection; the banner's place text
        // is kept and picked is not set.
        if (index < 0 || index >= static_cast<int>(places_.size())) {
            // The selection taken away: a bare strip.
            selected_ = -1;
            clock_.Select(nullptr);
            view_.banner.row = -1;
            return;
        }
        // Picking the selected row again reaches Select, which then only refreshes the captions.
        Select(index, now);
        view_.effects.picked = true;
    });
}

const TimeboxView& TimeboxModel::Key(int keyCode, const timecalc::HostReading& now) {
    return On(now, [&] {
        if (alarm_.InFront()) return;
        // Moment keys take precedence over the list's keys; moving the moment does not count as a
        // pick.
        if (const MomentShown::Step step = moment_.StepOfKey(keyCode, now, clock_.Offsets()); step.isMomentKey) {
            moment_.MoveTo(step.to);
            return;
        }
        // The list's keys; a key that finds the place already selected changes nothing.
        if (const std::optional<int> moved = ListKeyNav(keyCode, selected_, places_); moved && *moved != selected_) {
            Select(*moved, now);
            view_.effects.picked = true;
        }
    });
}

const TimeboxView& TimeboxModel::Click(double x, double y, const timecalc::HostReading& now) {
    return On(now, [&] {
        // A click nearest the marker of the place already selected, or near no marker, changes
        // nothing.
        if (const std::optional<int> index = NearestMarker(places_, x, y); index && *index != selected_) {
            Select(*index, now);
            view_.effects.picked = true;
        }
    });
}

const TimeboxView& TimeboxModel::Wheel(int notches, const timecalc::HostReading& now) {
    return On(now, [&] {
        // Zero notches are ignored.
        if (!alarm_.InFront() && notches != 0) moment_.MoveTo(moment_.StepOfWheel(notches, now, clock_.Offsets()));
    });
}

const TimeboxView& TimeboxModel::ChooseFormat(int index, const timecalc::HostReading& now) {
    return On(now, [&] { UseFormat(index); });
}

const TimeboxView& TimeboxModel::ToggleMarkers(const timecalc::HostReading& now) {
    // The menu toggles only flip the flag; Show reads it on the same event.
    return On(now, [&] { view_.menus.markers = !view_.menus.markers; });
}

const TimeboxView& TimeboxModel::ToggleDayNight(const timecalc::HostReading& now) {
    return On(now, [&] { view_.menus.dayNight = !view_.menus.dayNight; });
}

const TimeboxView& TimeboxModel::TogglePanelIcon(const timecalc::HostReading& now) {
    return On(now, [&] { view_.menus.panelIcon = !view_.menus.panelIcon; });
}

const TimeboxView& TimeboxModel::ToggleWakeup(const timecalc::HostReading& now) {
    return On(now, [&] {
        // InFront is read after Toggle, so the check below sees the panel's new state.
        alarm_.Toggle(SelectedText(), view_);
        // The wakeup call is set on the present; the find box gives way to the panel.
        if (alarm_.InFront()) {
            // nullopt returns the shown moment to the present.
            moment_.MoveTo(std::nullopt);
            if (finder_.IsOpen()) finder_.Close();
        }
    });
}

const TimeboxView& TimeboxModel::TogglePin(const timecalc::HostReading& now) {
    return On(now, [&] {
        if (selected_ < 0 || alarm_.InFront()) return;
        // Toggle returns false when the place would exceed kMostPinned, and only then is the
        // message shown.
        if (!pinned_.Toggle(selected_))
            view_.effects.message = TimeboxView::Message{words_.tooManyPinned(static_cast<int>(kMostPinned))};
    });
}

const TimeboxView& TimeboxModel::SharedWorkingHour(bool forwards, const timecalc::HostReading& now) {
    return On(now, [&] {
        if (selected_ < 0 || pinned_.Empty() || alarm_.InFront()) return;
        // The search starts from the moment shown, not the present.
        const SharedHour found = pinned_.Search(moment_.Instant(now), forwards, clock_.Offsets());
        if (found.instant) {
            moment_.MoveTo(*found.instant);
            return;
        }
        const Counted& pattern = forwards ? words_.noSharedHourNext : words_.noSharedHourPrevious;
        // found.fewest is a position in Pins(), which in turn holds a position in places_.
        const std::string& fewest =
            places_[static_cast<std::size_t>(pinned_.Pins()[static_cast<std::size_t>(found.fewest)])].listText;
        // The message's count is kSharedHourSearchDays, and the place's name is passed through
        // Unbroken.
        view_.effects.message = TimeboxView::Message{Fill(pattern(kSharedHourSearchDays), {Unbroken(fewest)})};
    });
}

const TimeboxView& TimeboxModel::EditAlarmText(std::string text, const timecalc::HostReading& now) {
    // The panel events hand view_ to alarm_, which writes the panel's parts itself.
    return On(now, [&] { alarm_.Edit(std::move(text), view_); });
}

const TimeboxView& TimeboxModel::ScrollAlarm(int minutes, const timecalc::HostReading& now) {
    return On(now, [&] { alarm_.Scroll(minutes, view_); });
}

const TimeboxView& TimeboxModel::SetAlarm(const timecalc::HostReading& now) {
    return On(now, [&] { alarm_.Set(now.gmtSeconds, clock_.Offsets(), SelectedText(), view_); });
}

const TimeboxView& TimeboxModel::Snooze(const timecalc::HostReading& now) {
    return On(now, [&] { alarm_.Snooze(now.gmtSeconds, clock_.Offsets(), SelectedText(), view_); });
}

const TimeboxView& TimeboxModel::Cancel(const timecalc::HostReading& now) {
    return On(now, [&] { alarm_.Cancel(SelectedText(), view_); });
}

std::string TimeboxModel::TooltipAt(double x, double y, const timecalc::HostReading& now) const {
    // Which markers are drawn depends on the selection, the pins and the Markers menu, so a place
    // without a drawn marker yields no tooltip.
    const DrawnMarkers drawn = MarkersDrawn(places_, selected_, pinned_.Pins(), view_.menus.markers);
    const std::optional<int> index = DrawnMarkerNear(drawn, places_, x, y);
    if (!index) return {};
    const Place& place = places_[static_cast<std::size_t>(*index)];
    const std::int64_t shown = moment_.Instant(now);
    // The offset is taken at the moment shown, so a tooltip on a moved moment shows that moment's
    // zone bias.
    return MarkerTooltip(place.listText, shown, PlaceOffsetAt(place, shown, &zones_).zoneBias, HourMinutePattern());
}

SettingsToSave TimeboxModel::ToSave() const {
    // The values must follow the field order of SettingsToSave.
    return {selected_, view_.menus.format, view_.menus.dayNight, pinned_.ToSave(), list_.Entries(),
            view_.menus.panelIcon};
}

// ---------------------------------------------------------------- the shared work

void TimeboxModel::Show(const timecalc::HostReading& now) {
    // Every later part of Show works from reading_, which is the present or the moment looked at.
    reading_ = moment_.Reading(now);
    shownClock_ = clock_.At(reading_.gmtSeconds);
    const SelectedClock::Captions& captions = clock_.CaptionsAt(reading_, words_);
    // Without a selection the daylight caption keeps its last text, while the strip is always
    // rewritten.
    if (selected_ >= 0) view_.banner.daylight = captions.daylight;
    view_.strip = captions.strip;
    // nightRevision advances only when ShadeAt returns a shade, so the window redraws the shading
    // only then.
    if (const std::optional<SunAndNight::Shade> shade = sun_.ShadeAt(view_.menus.dayNight, reading_.gmtSeconds)) {
        view_.map.night = shade->night;
        view_.map.sun = shade->sun;
        ++view_.map.nightRevision;
    }
    const std::string pattern = HourMinutePattern();
    view_.banner.globeFrame = GlobeFrameOf(reading_);
    view_.banner.time = clock_.TimeText(clockFormat_);
    // The caption of the minimised window keeps to the present.
    view_.window.minimisedCaption =
        moment_.Moved() ? clock_.PresentTimeText(now.gmtSeconds, clockFormat_) : view_.banner.time;
    view_.banner.moment = moment_.Line(now, pattern, words_);
    view_.banner.sun =
        sun_.SunLine(view_.menus.dayNight, SelectedPlace(), clock_.Offsets(), reading_.gmtSeconds, pattern, words_);
    pinned_.Show(reading_.gmtSeconds, selected_, shownClock_.offset.zoneBias, pattern, view_);
    view_.banner.placesRevision = list_.Revision();
    markers_.Show(places_, list_.Revision(), selected_, pinned_.Pins(), view_.menus.markers, mapWidth_, view_.map);
    // The status icon follows the present.
    const std::vector<std::string>& lines =
        panelLines_.Show(view_.menus.panelIcon, now.gmtSeconds, selected_, pinned_.Pins(), pattern);
    if (lines != view_.panelLines) view_.panelLines = lines;
    // The alarm runs on the present.
    alarm_.Tick(now.gmtSeconds, clock_.Offsets(), SelectedText(), view_);

    // The panel's state is read after alarm_.Tick, so the enabled menus reflect what this event's
    // tick left in front.
    const bool panel = alarm_.InFront();
    view_.banner.listCanOpen = !panel;
    view_.map.inFront = !panel;
    view_.menus.wakeup = panel;
    view_.menus.pinned = selected_ >= 0 && pinned_.IsPinned(selected_);
    view_.menus.canPin = !panel;
    view_.menus.canSearch = !panel && selected_ >= 0 && !pinned_.Empty();
    view_.menus.canAddCity = !panel;
    view_.menus.canRemoveCity = !panel && list_.IsAdded(selected_);
    view_.menus.canShare = !panel;
    // This reads view_.pinned, which pinned_.Show wrote earlier in Show; moving this line above
    // that call would use the previous event's row.
    view_.window.rowsBelowMap = view_.pinned.empty() ? 1 : 2;
    // The find box's times keep to the present.
    finder_.Show(now.gmtSeconds, pattern, view_.finder);
    // After a pick the map takes the keys, unless the panel is in front.
    if (view_.effects.picked && !panel) view_.effects.focus = TimeboxView::Focus::Map;
}

void TimeboxModel::Select(int index, const timecalc::HostReading& now) {
    // Compared before selected_ is overwritten, so re-selecting the same place is recognised.
    const bool placeChanged = index != selected_;
    selected_ = index;
    const Place& place = places_[static_cast<std::size_t>(index)];
    view_.banner.row = index;
    view_.banner.place = place.listText;
    view_.map.place = place.listText;
    // For the same place only the captions are refreshed, which keeps an armed wakeup call as it
    // is.
    if (!placeChanged) return;
    // Another place keeps the moment looked at, to compare places then. Its
    // alarm instant is worked out anew, never ringing late for the change.
    clock_.Select(&place);
    // The alarm is given clock_.Offsets() after clock_.Select, so it works from the new place's
    // offsets.
    alarm_.PlaceChanged(now.gmtSeconds, clock_.Offsets(), place.listText, view_);
}

void TimeboxModel::UseFormat(int index) {
    const std::optional<FormatChoice> choice = FormatChoiceOf(index);
    // An unknown index leaves the format, clock pattern and alarm format as they were.
    if (!choice) return;
    view_.menus.format = index;
    clockFormat_ = choice->clockFormat;
    alarm_.SetFormat(choice->alarmFormat, view_);
}

std::string TimeboxModel::HourMinutePattern() const {
    // Item 0 uses the desktop's short time pattern, 2 the 24-hour pattern; item 1 and the unset -1
    // fall to the 12-hour pattern.
    switch (view_.menus.format) {
        case 0: return shortTimePattern_;
        case 2: return std::string(timecalc::kTime24);
        default: return std::string(timecalc::kTime12);
    }
}

const Place* TimeboxModel::SelectedPlace() const {
    // Null when nothing is selected; Show passes this to SunLine as it stands.
    return selected_ < 0 ? nullptr : &places_[static_cast<std::size_t>(selected_)];
}

// The banner's text, so before the first selection it is "Label1", and after the selection is
// cleared it is the last place shown.
const std::string& TimeboxModel::SelectedText() const { return view_.banner.place; }

}  // namespace windowlogic
