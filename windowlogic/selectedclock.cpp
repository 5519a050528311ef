/*
 * Caches the selected place's offsets and texts so that a tick redoes only what changed. At and
 * CaptionsAt fill clock_ from shownOffset_. TimeText formats clock_ as At last left it, so At must
 * run first for the shown moment to be current. PresentTimeText keeps its own presentOffset_.
 * Select clears every cache.
 */
#include "selectedclock.h"

#include "biasstrip.h"
#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {
namespace {

// Whether a clock pattern shows seconds.
bool ShowsSeconds(const std::string& clockFormat) {
    // kGeneralDate is taken as showing seconds whatever its text; any other pattern shows seconds
    // only when it holds "ss".
    return clockFormat == timecalc::kGeneralDate || clockFormat.find("ss") != std::string::npos;
}

}  // namespace

void SelectedClock::Select(const Place* place) {
    place_ = place;
    shownOffset_ = {};
    presentOffset_ = {};
    clock_ = {};
    timeValid_ = false;
    captionsValid_ = false;
}

PlaceOffset SelectedClock::OffsetAt(KeptOffset& kept, std::int64_t gmtSeconds) {
    if (place_ == nullptr) return {};
    // The cache is keyed on the GMT minute: 12:00:05 and 12:00:55 reuse one lookup, and 12:01:00
    // does a new one.
    const std::int64_t minute = timecalc::MinuteNumber(gmtSeconds);
    if (!kept.valid || kept.minute != minute) kept = {true, minute, PlaceOffsetAt(*place_, gmtSeconds, &zones_)};
    return kept.offset;
}

const PlaceClock& SelectedClock::At(std::int64_t shownGmtSeconds) {
    if (place_ == nullptr) {
        clock_ = PlaceClock{.gmtSeconds = shownGmtSeconds};
    } else {
        const PlaceOffset offset = OffsetAt(shownOffset_, shownGmtSeconds);
        // When the offset and the standard text are unchanged, only the instant moves. The
        // empty-text check makes the first call after Select build the clock even when the
        // looked-up offset equals the default one.
        if (clock_.offset == offset && !clock_.standardText.empty()) {
            clock_.gmtSeconds = shownGmtSeconds;
        } else {
            clock_ = PlaceClockOf(*place_, shownGmtSeconds, offset);
        }
    }
    return clock_;
}

const std::string& SelectedClock::TimeText(const std::string& clockFormat) {
    const std::int64_t local = clock_.gmtSeconds + timecalc::kSecondsPerMinute * clock_.offset.zoneBias;
    // The key is local seconds or local minutes. With "hh:mm", 12:00:05 and 12:00:55 share a key
    // and nothing is reformatted. A change of offset moves local time and so the key.
    const std::int64_t key = ShowsSeconds(clockFormat) ? local : timecalc::FloorDiv(local, timecalc::kSecondsPerMinute);
    if (!timeValid_ || key != timeKey_ || clockFormat != timeFormat_) {
        timeText_ = clock_.TimeText(clockFormat);
        timeFormat_ = clockFormat;
        timeKey_ = key;
        timeValid_ = true;
    }
    return timeText_;
}

std::string SelectedClock::PresentTimeText(std::int64_t nowGmtSeconds, const std::string& clockFormat) {
    const PlaceClock present{.gmtSeconds = nowGmtSeconds, .offset = OffsetAt(presentOffset_, nowGmtSeconds)};
    return present.TimeText(clockFormat);
}

const SelectedClock::Captions& SelectedClock::CaptionsAt(const timecalc::HostReading& shown, const Words& words) {
    const PlaceClock& clock = At(shown.gmtSeconds);
    // gmtSeconds is not compared; the captions hang only on the offsets, the standard text and the
    // host's bias.
    const bool same = captionsValid_ && captionsBias_ == shown.localBias && clock.offset == captionsClock_.offset &&
                      clock.standardText == captionsClock_.standardText;
    if (same) return captions_;
    captionsValid_ = true;
    captionsBias_ = shown.localBias;
    captionsClock_ = clock;
    if (place_ == nullptr) {
        captions_.strip = {};  // a bare strip; the daylight label keeps its caption
    } else {
        const BiasStripTexts texts =
            BiasStripTextsFor(clock.standardText, clock.offset.zoneBias, shown.localBias, words);
        captions_ = {clock.DaylightCaption(words), {texts.standard, texts.current, texts.local}};
    }
    return captions_;
}

timecalc::OffsetAt SelectedClock::Offsets() const {
    // The lambda copies the place pointer as it is now and holds zones_ by reference. It stays on
    // this place after a later Select, and the database must outlive it.
    return [place = place_, &zones = zones_](std::int64_t gmtSeconds) -> int {
        return place == nullptr ? 0 : PlaceOffsetAt(*place, gmtSeconds, &zones).zoneBias;
    };
}

}  // namespace windowlogic
