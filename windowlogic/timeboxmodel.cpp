#include "timeboxmodel.h"

#include <algorithm>
#include <limits>

#include "biasstrip.h"
#include "chooser.h"
#include "clocktick.h"
#include "shownmoment.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"
#include "toolkit/clock.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"
#include "windowsettings.h"

namespace windowlogic {
namespace {

// An alarm text rewritten in an alarm format; a line break after it stays.
std::string InAlarmFormat(std::string text, std::string_view format) {
    const bool lineBreak = !text.empty() && text.back() == '\n';
    if (lineBreak) text.pop_back();
    return timecalc::Format(text, format) + (lineBreak ? "\n" : "");
}

// A place's name: its list text before the parenthesis ("Tokyo (Japan)": "Tokyo").
std::string NameOf(const std::string& listText) {
    std::string name = listText.substr(0, listText.find('('));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? listText : name;
}

}  // namespace

TimeboxModel::TimeboxModel(const locations::ZoneTable& table, std::vector<std::string> places,
                           toolkit::ZoneDatabase& zones, toolkit::WorkWeek& workWeek, const toolkit::Clock& clock,
                           Words words, std::string shortTimePattern, int mapWidth)
    : table_(table),
      places_(std::move(places)),
      zones_(zones),
      workWeek_(workWeek),
      clock_(clock),
      words_(std::move(words)),
      shortTimePattern_(std::move(shortTimePattern)),
      mapWidth_(mapWidth) {
    // The captions of a window that has shown nothing yet.
    view_.banner.place = "Label1";
    view_.banner.time = "12:00 AM";
    view_.banner.daylight = words_.standardTime;
    view_.panel.caption = words_.wakeupWillOccur;
    view_.panel.alarmText = "06:00 am\n";
    view_.panel.remaining = "00:00:00";
}

const TimeboxView& TimeboxModel::Start(const StoredSettings& stored, const timecalc::HostReading& now) {
    view_.effects = {};
    reading_ = now;
    const int format = StoredFormatIndex(stored.timeFormat);
    if (const std::optional<FormatChoice> choice = FormatChoiceOf(format)) {
        view_.menus.format = format;
        clockFormat_ = choice->clockFormat;
        alarmFormat_ = choice->alarmFormat;
        view_.panel.alarmText = InAlarmFormat(view_.panel.alarmText, alarmFormat_);
    }
    view_.menus.dayNight = StoredDayNight(stored.dayNight);
    // The pinned places: the first 8 texts; one no longer in the list is dropped.
    for (std::size_t index = 0; index < stored.pinned.size() && index < kMostPinned; ++index) {
        const auto found = std::find(places_.begin(), places_.end(), stored.pinned[index]);
        const int row = static_cast<int>(found - places_.begin());
        if (found != places_.end() && std::find(pins_.begin(), pins_.end(), row) == pins_.end()) pins_.push_back(row);
    }
    // The stored place, or the first when it is not a position in the list.
    const int count = static_cast<int>(places_.size());
    const int position = StoredListPosition(stored.defaultRow);
    if (count > 0) Select(position >= 0 && position < count ? position : 0, now);
    nightMinute_ = std::numeric_limits<std::int64_t>::min();
    Show(now, false);
    DrawMarkers();
    ShowPinned(true);
    return view_;
}

const TimeboxView& TimeboxModel::Tick(const timecalc::HostReading& now) {
    view_.effects = {};
    Show(now, false);
    return view_;
}

const TimeboxView& TimeboxModel::Pick(int row, const timecalc::HostReading& now) {
    view_.effects = {};
    if (row < 0 || row >= static_cast<int>(places_.size())) {
        // The selection taken away: a bare strip.
        row_ = -1;
        view_.banner.row = -1;
        view_.strip = {};
        ShowMenus();
        return view_;
    }
    Select(row, now);
    return view_;
}

void TimeboxModel::Select(int row, const timecalc::HostReading& now) {
    const bool placeChanged = row != row_;
    row_ = row;
    view_.banner.row = row;
    view_.banner.place = places_[static_cast<std::size_t>(row)];
    view_.map.place = view_.banner.place;
    // Another place keeps the moment looked at, to compare places then.
    Show(now, true);
    // A new place is not time passing: its alarm instant is worked out anew,
    // and never rings late for the change. The same place again leaves the
    // armed instant as it is.
    if (placeChanged) {
        wakeup_.PlaceChanged(now.gmtSeconds, SelectedOffsets());
        ShowWakeup(wakeup_.Tick(now.gmtSeconds, SelectedOffsets()));
    }
    DrawMarkers();
    ShowPinned(true);
    ShowMenus();
}

const TimeboxView& TimeboxModel::Key(int keyCode, const timecalc::HostReading& now) {
    view_.effects = {};
    if (view_.panel.inFront) return view_;
    const std::int64_t from = shownAt_.value_or(now.gmtSeconds);
    switch (keyCode) {
        case kKeyRight: MoveMoment(NextWholeHour(from, SelectedOffsets()), now); return view_;
        case kKeyLeft: MoveMoment(PreviousWholeHour(from, SelectedOffsets()), now); return view_;
        case kKeyPageDown: MoveMoment(from + timecalc::kSecondsPerDay, now); return view_;
        case kKeyPageUp: MoveMoment(from - timecalc::kSecondsPerDay, now); return view_;
        case kKeyHome:
        case kKeyEscape: MoveMoment(std::nullopt, now); return view_;
        default: break;
    }
    // The list's keys; a key that finds the place already selected changes nothing.
    if (const std::optional<int> moved = ListKeyNav(keyCode, row_, places_); moved && *moved != row_)
        Select(*moved, now);
    return view_;
}

const TimeboxView& TimeboxModel::Click(double x, double y, const timecalc::HostReading& now) {
    view_.effects = {};
    const std::optional<int> row = NearestMarker(table_, static_cast<int>(places_.size()), x, y);
    if (row && *row != row_) Select(*row, now);
    return view_;
}

const TimeboxView& TimeboxModel::Wheel(int notches, const timecalc::HostReading& now) {
    view_.effects = {};
    if (view_.panel.inFront) return view_;
    std::int64_t moment = shownAt_.value_or(now.gmtSeconds);
    for (int notch = 0; notch < (notches < 0 ? -notches : notches); ++notch)
        moment = notches < 0 ? NextWholeHour(moment, SelectedOffsets()) : PreviousWholeHour(moment, SelectedOffsets());
    if (notches != 0) MoveMoment(moment, now);
    return view_;
}

const TimeboxView& TimeboxModel::ChooseFormat(int index, const timecalc::HostReading& now) {
    view_.effects = {};
    const std::optional<FormatChoice> choice = FormatChoiceOf(index);
    if (!choice) return view_;
    view_.menus.format = index;
    clockFormat_ = choice->clockFormat;
    alarmFormat_ = choice->alarmFormat;
    view_.panel.alarmText = InAlarmFormat(view_.panel.alarmText, alarmFormat_);
    Show(now, false);
    ShowPinned(true);
    return view_;
}

const TimeboxView& TimeboxModel::ToggleMarkers(const timecalc::HostReading& now) {
    view_.effects = {};
    view_.menus.markers = !view_.menus.markers;
    if (row_ >= 0) Select(row_, now);
    return view_;
}

const TimeboxView& TimeboxModel::ToggleDayNight(const timecalc::HostReading& now) {
    view_.effects = {};
    view_.menus.dayNight = !view_.menus.dayNight;
    nightMinute_ = std::numeric_limits<std::int64_t>::min();
    Show(now, false);
    return view_;
}

const TimeboxView& TimeboxModel::ToggleWakeup(const timecalc::HostReading& now) {
    view_.effects = {};
    view_.panel.inFront = !view_.panel.inFront;
    if (view_.panel.inFront) {
        // The wakeup call is set on the present.
        MoveMoment(std::nullopt, now);
        view_.panel.caption = WakeupCall::PanelCaption(view_.banner.place, words_);
    }
    // Hidden, an armed alarm stays armed.
    ShowMenus();
    return view_;
}

const TimeboxView& TimeboxModel::TogglePin(const timecalc::HostReading& now) {
    view_.effects = {};
    if (row_ < 0 || view_.panel.inFront) return view_;
    if (const auto pinned = std::find(pins_.begin(), pins_.end(), row_); pinned != pins_.end()) {
        pins_.erase(pinned);
    } else if (pins_.size() >= kMostPinned) {
        view_.effects.tooManyPinned = true;
        return view_;
    } else {
        pins_.push_back(row_);
    }
    Show(now, false);
    DrawMarkers();
    ShowPinned(true);
    ShowMenus();
    return view_;
}

const TimeboxView& TimeboxModel::SharedWorkingHour(bool forwards, const timecalc::HostReading& now) {
    view_.effects = {};
    if (pins_.empty() || view_.panel.inFront) return view_;
    std::vector<WorkingPlace> places;
    for (int row : pins_) places.push_back({OffsetsOf(row), workWeek_.WeekendOf(table_.Cell(row, locations::kZoneName))});
    const SharedHour found = FindSharedHour(shownAt_.value_or(now.gmtSeconds), forwards, SelectedOffsets(), places);
    if (found.instant) {
        MoveMoment(*found.instant, now);
    } else {
        view_.effects.noSharedHour = places_[static_cast<std::size_t>(pins_[static_cast<std::size_t>(found.fewest)])];
    }
    return view_;
}

SettingsToSave TimeboxModel::ToSave() const {
    SettingsToSave saved{row_, view_.menus.format, view_.menus.dayNight, {}};
    for (int row : pins_) saved.pinned.push_back(places_[static_cast<std::size_t>(row)]);
    return saved;
}

const TimeboxView& TimeboxModel::ScrollAlarm(int minutes) {
    view_.effects = {};
    view_.panel.alarmText = WakeupCall::AlarmTextOfScroll(minutes, alarmFormat_);
    return view_;
}

const TimeboxView& TimeboxModel::SetAlarm(const timecalc::HostReading& now) {
    view_.effects = {};
    ShowWakeup(wakeup_.Set(view_.panel.alarmText, alarmFormat_, now.gmtSeconds, SelectedOffsets()));
    return view_;
}

const TimeboxView& TimeboxModel::Snooze(const timecalc::HostReading& now) {
    view_.effects = {};
    ShowWakeup(wakeup_.Snooze(alarmFormat_, now.gmtSeconds, SelectedOffsets()));
    return view_;
}

const TimeboxView& TimeboxModel::Cancel(const timecalc::HostReading&) {
    view_.effects = {};
    ShowWakeup(wakeup_.Cancel());
    return view_;
}

std::string TimeboxModel::TooltipAt(double x, double y, const timecalc::HostReading& now) const {
    // The markers drawn: every place's with the markers on, else the selected one's.
    std::vector<int> drawn;
    const auto drawnAt = [&](int row) {
        return BareMarkerText(table_.Cell(row, locations::kMapX), table_.Cell(row, locations::kMapY), mapWidth_)
            .has_value();
    };
    if (view_.menus.markers) {
        for (int row = 0; row < static_cast<int>(places_.size()); ++row)
            if (drawnAt(row)) drawn.push_back(row);
    } else if (row_ >= 0 && drawnAt(row_)) {
        drawn.push_back(row_);
    }
    const std::optional<int> row = NearestMarkerAmong(table_, drawn, x, y);
    if (!row) return {};
    const std::int64_t shown = shownAt_.value_or(now.gmtSeconds);
    const int offset = PlaceOffsetAt(table_, *row, shown, &zones_).zoneBias;
    return MarkerTooltip(places_[static_cast<std::size_t>(*row)], shown, offset, HourMinutePattern());
}

// ---------------------------------------------------------------- the shared work

void TimeboxModel::Show(const timecalc::HostReading& now, bool placeChanged) {
    const timecalc::HostReading shown = Displayed(now);
    const bool hostBiasChanged = shown.localBias != reading_.localBias;
    reading_ = shown;
    const PlaceClock before = place_;
    place_ = row_ < 0 ? PlaceClock{.gmtSeconds = shown.gmtSeconds}
                      : PlaceClockOf(table_, row_, shown.gmtSeconds, OffsetOfSelected(shown.gmtSeconds));
    if (row_ >= 0) {
        const bool offsetChanged = placeChanged || !(place_.offset == before.offset) || place_.row != before.row ||
                                   place_.standardText != before.standardText;
        if (offsetChanged) view_.banner.daylight = place_.DaylightCaption(words_);
        if (offsetChanged || hostBiasChanged) {
            const BiasStripTexts texts =
                BiasStripTextsFor(place_.standardText, place_.offset.zoneBias, reading_.localBias, words_);
            view_.strip = {texts.standard, texts.current, texts.local};
        }
    }
    // The night side moves on at each new minute (and with the moment).
    const std::int64_t minute = MinuteNumberOf(shown);
    if (minute != nightMinute_) {
        nightMinute_ = minute;
        view_.map.night = view_.menus.dayNight;
        if (view_.map.night) view_.map.sun = timecalc::SunPositionAt(shown.gmtSeconds);
        ++view_.map.nightRevision;
    }
    view_.banner.globeFrame = GlobeFrameOf(shown);
    view_.banner.time = place_.TimeText(clockFormat_);
    if (!shownAt_) {
        view_.presentTime = view_.banner.time;
    } else {
        // The caption of the minimised window keeps to the present.
        view_.presentTime = row_ < 0 ? PlaceClock{.gmtSeconds = now.gmtSeconds}.TimeText(clockFormat_)
                                     : PlaceClockAt(table_, row_, now, &zones_).TimeText(clockFormat_);
    }
    view_.banner.moment = shownAt_ ? ShownMomentLine(now.gmtSeconds, *shownAt_, -reading_.localBias,
                                                     HourMinutePattern(), words_)
                                   : std::string();
    view_.banner.sun = SunLine();
    ShowPinned(false);
    // The alarm runs on the present.
    ShowWakeup(wakeup_.Tick(now.gmtSeconds, SelectedOffsets()));
    ShowMenus();
}

void TimeboxModel::MoveMoment(std::optional<std::int64_t> instant, const timecalc::HostReading& now) {
    if (instant == shownAt_) return;
    shownAt_ = instant;
    // Everything that shows the present shows the moment: the shading too,
    // though no new minute began.
    nightMinute_ = std::numeric_limits<std::int64_t>::min();
    Show(now, false);
}

void TimeboxModel::DrawMarkers() {
    view_.map.markers.clear();
    if (row_ >= 0) {
        if (const std::optional<MarkerText> selected =
                SelectedMarkerText(table_.Cell(row_, locations::kMapX), table_.Cell(row_, locations::kMapY),
                                   places_[static_cast<std::size_t>(row_)], mapWidth_))
            view_.map.markers.push_back(*selected);
    }
    // Every place's ring with the markers on, else the pinned places' rings.
    if (!view_.menus.markers) {
        for (int row : pins_) {
            if (row == row_) continue;
            if (const std::optional<MarkerText> ring =
                    BareMarkerText(table_.Cell(row, locations::kMapX), table_.Cell(row, locations::kMapY), mapWidth_))
                view_.map.markers.push_back(*ring);
        }
    } else {
        for (int row = 0; row < static_cast<int>(places_.size()); ++row) {
            // A record whose map position is not a number gets no ring.
            if (const std::optional<MarkerText> ring =
                    BareMarkerText(table_.Cell(row, locations::kMapX), table_.Cell(row, locations::kMapY), mapWidth_))
                view_.map.markers.push_back(*ring);
        }
    }
    ++view_.map.markersRevision;
}

void TimeboxModel::ShowWakeup(const WakeupCall::Update& update) {
    TimeboxView::Effects& effects = view_.effects;
    effects.stopSound = effects.stopSound || update.stopSound;
    if (update.showMap) {
        view_.panel.inFront = false;
        ShowMenus();
    }
    if (update.alarmText) view_.panel.alarmText = *update.alarmText;
    if (update.remaining) view_.panel.remaining = *update.remaining;
    view_.panel.buttons = wakeup_.EnabledButtons();
    effects.withdrawNotice = effects.withdrawNotice || update.ringEnds;
    if (update.ringBegins || update.missed) {
        effects.notice = WakeupCall::NoticeOf(timecalc::Format(wakeup_.WakeupAt(), alarmFormat_), view_.banner.place,
                                              update.minutesLate, update.missed, words_);
        effects.askAttention = !update.missed;
    }
    effects.playAlarm = effects.playAlarm || update.ring;
    effects.invalidAlarmTime = effects.invalidAlarmTime || update.invalidTime;
}

timecalc::HostReading TimeboxModel::Displayed(const timecalc::HostReading& now) const {
    return shownAt_ ? clock_.At(*shownAt_) : now;
}

PlaceOffset TimeboxModel::OffsetOfSelected(std::int64_t gmtSeconds) {
    // The tz database looks at its files at most once a minute, and a place's
    // offset changes on a whole minute: a tick within the minute of the last
    // lookup needs none.
    const std::int64_t minute = timecalc::FloorDiv(gmtSeconds, timecalc::kSecondsPerMinute);
    if (row_ != offsetRow_ || minute != offsetMinute_) {
        offsetRow_ = row_;
        offsetMinute_ = minute;
        offset_ = PlaceOffsetAt(table_, row_, gmtSeconds, &zones_);
    }
    return offset_;
}

timecalc::OffsetAt TimeboxModel::SelectedOffsets() const { return OffsetsOf(row_); }

timecalc::OffsetAt TimeboxModel::OffsetsOf(int row) const {
    return [this, row](std::int64_t gmtSeconds) -> int {
        if (row < 0) return 0;
        return PlaceOffsetAt(table_, row, gmtSeconds, &zones_).zoneBias;
    };
}

void TimeboxModel::ShowMenus() {
    TimeboxView::Menus& menus = view_.menus;
    menus.pinned = std::find(pins_.begin(), pins_.end(), row_) != pins_.end();
    menus.canPin = !view_.panel.inFront;
    menus.canSearch = !view_.panel.inFront && !pins_.empty();
}

void TimeboxModel::ShowPinned(bool force) {
    // The moment shown: its minute decides, so a tick within it only compares.
    const std::int64_t shown = reading_.gmtSeconds;
    const std::int64_t minute = timecalc::FloorDiv(shown, timecalc::kSecondsPerMinute);
    if (!force && minute == pinnedMinute_) return;
    pinnedMinute_ = minute;
    const std::string pattern = HourMinutePattern();
    const std::int64_t selectedDay =
        timecalc::FloorDiv(shown + timecalc::kSecondsPerMinute * place_.offset.zoneBias, timecalc::kSecondsPerDay);
    std::vector<TimeboxView::Pinned> pinned;
    std::vector<TimeboxView::Map::Label> labels;
    for (int row : pins_) {
        const int offset = PlaceOffsetAt(table_, row, shown, &zones_).zoneBias;
        const std::int64_t local = shown + timecalc::kSecondsPerMinute * offset;
        const timecalc::SerialDate clock = timecalc::SerialOfSeconds(local);
        const std::string& listText = places_[static_cast<std::size_t>(row)];
        const std::string time = timecalc::Format(clock, pattern);
        const std::string weekday = timecalc::Format(clock, "ddd");
        TimeboxView::Pinned entry;
        entry.name = NameOf(listText);
        entry.weekdayTime = weekday + " " + time;
        entry.band = BandOf(local, workWeek_.WeekendOf(table_.Cell(row, locations::kZoneName)));
        entry.bandWord = entry.band == Band::WorkingHours ? words_.workingHours
                         : entry.band == Band::Night      ? words_.night
                                                          : words_.offHours;
        entry.accessibleName =
            Fill(words_.pinnedPlace, {listText, timecalc::Format(clock, "dddd"), time, entry.bandWord});
        if (row != row_) {
            const std::optional<MarkerText> ring =
                BareMarkerText(table_.Cell(row, locations::kMapX), table_.Cell(row, locations::kMapY), mapWidth_);
            if (ring && timecalc::NumberOfText(table_.Cell(row, locations::kMapX)) != 0) {
                const bool otherDay = timecalc::FloorDiv(local, timecalc::kSecondsPerDay) != selectedDay;
                labels.push_back({timecalc::NumberOfText(table_.Cell(row, locations::kMapX)),
                                  timecalc::NumberOfText(table_.Cell(row, locations::kMapY)),
                                  entry.name + " " + (otherDay ? weekday + " " : std::string()) + time, entry.band});
            }
        }
        pinned.push_back(std::move(entry));
    }
    view_.pinned = std::move(pinned);
    if (labels != view_.map.labels) {
        view_.map.labels = std::move(labels);
        ++view_.map.markersRevision;
    }
}

std::string TimeboxModel::HourMinutePattern() const {
    switch (view_.menus.format) {
        case 0: return shortTimePattern_;
        case 2: return std::string(timecalc::kTime24);
        default: return std::string(timecalc::kTime12);
    }
}

std::string TimeboxModel::SunLine() {
    // Off, nothing is worked out.
    if (!view_.menus.dayNight || row_ < 0) return {};
    // The shown (or present) day of the place: worked out again only for
    // another day, place or format, so a tick inside the same day only
    // compares.
    const std::string pattern = HourMinutePattern();
    if (row_ == sunRow_ && place_.gmtSeconds >= sunDay_.start && place_.gmtSeconds < sunDay_.end &&
        pattern == sunPattern_)
        return sunText_;
    const timecalc::OffsetAt offsets = SelectedOffsets();
    sunRow_ = row_;
    sunDay_ = CivilDayOf(offsets, place_.gmtSeconds);
    sunPattern_ = pattern;
    const std::optional<timecalc::SunTimes> times = SunTimesForDay(table_, row_, offsets, place_.gmtSeconds);
    sunText_ = times ? SunTimesText(*times, offsets, pattern, words_) : std::string();
    return sunText_;
}

}  // namespace windowlogic
