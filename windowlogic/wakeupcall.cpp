#include "wakeupcall.h"

#include "words.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "timecalc/format.h"
#include "timecalc/instant.h"

namespace windowlogic {

using timecalc::kSecondsPerDay;
using timecalc::kSecondsPerMinute;

namespace {

// How far back a passed alarm instant may lie and still ring, minutes.
constexpr std::int64_t kLatestRingMinutes = 60;
// Snooze moves the alarm this far on.
constexpr std::int64_t kSnoozeSeconds = 10 * kSecondsPerMinute;

// The day on the place's clock at an instant, days since 1970-01-01.
std::int64_t DayOf(std::int64_t gmtSeconds, const WakeupCall::OffsetAt& place) {
    return timecalc::FloorDiv(timecalc::LocalSecondsOf(gmtSeconds, place), kSecondsPerDay);
}

// A difference of instants as the countdown shows it, "hh:mm:ss": its
// magnitude, whole days dropped. Difference(-90061) == "01:01:01".
std::string Difference(std::int64_t seconds) {
    const std::int64_t magnitude = timecalc::FloorMod(seconds < 0 ? -seconds : seconds, kSecondsPerDay);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(magnitude / timecalc::kSecondsPerHour),
                  static_cast<int>(magnitude / kSecondsPerMinute % 60), static_cast<int>(magnitude % 60));
    return text;
}

}  // namespace

std::int64_t WakeupCall::InstantOf(const Occurrence& occurrence, const OffsetAt& place) const {
    const timecalc::CivilInstant found =
        timecalc::InstantOfLocal(occurrence.day * kSecondsPerDay + minuteOfDay_ * kSecondsPerMinute, place);
    return occurrence.later ? found.second : found.first;
}

WakeupCall::Occurrence WakeupCall::NextAfter(std::int64_t fromDay, std::int64_t after,
                                             const OffsetAt& place) const {
    // Days more than two before the place's day at `after` are long past.
    for (std::int64_t day = std::max(fromDay, DayOf(after, place) - 2);; ++day) {
        const timecalc::CivilInstant found =
            timecalc::InstantOfLocal(day * kSecondsPerDay + minuteOfDay_ * kSecondsPerMinute, place);
        if (found.first > after) return {day, false};
        // The second showing of a time shown twice, unless the first has rung.
        if (found.second > after && !(lastReached_ && *lastReached_ >= found.first)) return {day, true};
    }
}

std::pair<WakeupCall::Occurrence, std::int64_t> WakeupCall::LatestReached(std::int64_t now,
                                                                            const OffsetAt& place) const {
    std::pair<Occurrence, std::int64_t> latest{armed_, armedAt_};
    const std::int64_t lastDay = DayOf(now, place) + 1;
    for (std::int64_t day = std::max(armed_.day, lastDay - 3); day <= lastDay; ++day) {
        const timecalc::CivilInstant found =
            timecalc::InstantOfLocal(day * kSecondsPerDay + minuteOfDay_ * kSecondsPerMinute, place);
        if (found.first >= latest.second && found.first <= now) latest = {{day, false}, found.first};
        if (found.kind == timecalc::CivilKind::Repeated && found.second >= latest.second && found.second <= now)
            latest = {{day, true}, found.second};
    }
    return latest;
}

void WakeupCall::Arm(const Occurrence& occurrence, const OffsetAt& place) {
    armed_ = occurrence;
    armedAt_ = InstantOf(occurrence, place);
}

void WakeupCall::ForgetRings() {
    hasRung_ = false;
    ringFrom_.reset();
    lastRingStart_.reset();
    lastReached_.reset();
    countSince_ = false;
}

std::string WakeupCall::Countdown(std::int64_t now) const {
    if (countSince_ && lastReached_) return Difference(now - *lastReached_);
    return Difference(armedAt_ - now);
}

WakeupCall::Update WakeupCall::Set(std::string_view alarmText, std::string_view alarmFormat, std::int64_t now,
                                   const OffsetAt& place) {
    Update update;
    if (!EnabledButtons().set) return update;
    if (!timecalc::IsDateText(alarmText)) {
        update.invalidTime = true;
        return update;
    }
    update.alarmText = timecalc::Format(alarmText, alarmFormat);
    const timecalc::SerialDate timeOfDay = timecalc::TimeOfText(alarmText);
    minuteOfDay_ = timecalc::HourOf(timeOfDay) * 60 + timecalc::MinuteOf(timeOfDay);
    ForgetRings();

    // Within the alarm's own minute: it rings for the rest of it, from the
    // next tick, and the next day's is armed.
    armed_ = {DayOf(now, place) - 2, false};
    armedAt_ = InstantOf(armed_, place);
    const auto [present, presentAt] = LatestReached(now, place);
    if (presentAt <= now && now < presentAt + kSecondsPerMinute) {
        ringFrom_ = presentAt;
        ringUntil_ = presentAt + kSecondsPerMinute;
        lastReached_ = presentAt;
        Arm(NextAfter(present.day + 1, now, place), place);
    } else {
        Arm(NextAfter(DayOf(now, place) - 1, now, place), place);
    }
    state_ = State::Armed;
    update.remaining = Countdown(now);
    return update;
}

WakeupCall::Update WakeupCall::Snooze(std::string_view alarmFormat, std::int64_t now, const OffsetAt& place) {
    Update update;
    if (!EnabledButtons().snooze) return update;
    // The minute on the place's clock ten minutes after the ring began, or
    // ten minutes from now when that has passed.
    auto occurrenceAt = [&](std::int64_t instant) {
        const std::int64_t local = timecalc::LocalSecondsOf(instant, place);
        minuteOfDay_ = static_cast<int>(timecalc::FloorMod(local, kSecondsPerDay) / kSecondsPerMinute);
        const std::int64_t day = timecalc::FloorDiv(local, kSecondsPerDay);
        const timecalc::CivilInstant found =
            timecalc::InstantOfLocal(day * kSecondsPerDay + minuteOfDay_ * kSecondsPerMinute, place);
        // A time shown twice: the pass the instant is in.
        return Occurrence{day, found.kind == timecalc::CivilKind::Repeated && instant >= found.second};
    };
    Arm(occurrenceAt(lastRingStart_.value_or(now) + kSnoozeSeconds), place);
    if (armedAt_ <= now) Arm(occurrenceAt(now + kSnoozeSeconds), place);

    update.ringEnds = state_ == State::Ringing;
    state_ = State::Armed;
    ringFrom_.reset();
    countSince_ = false;
    update.alarmText = timecalc::Format(WakeupAt(), alarmFormat);
    update.stopSound = true;
    return update;
}

WakeupCall::Update WakeupCall::Cancel() {
    Update update;
    if (!EnabledButtons().cancel) return update;
    update.ringEnds = state_ == State::Ringing;
    state_ = State::Idle;
    ForgetRings();
    update.stopSound = true;
    update.showMap = true;
    return update;
}

void WakeupCall::Rearm(std::int64_t now, const OffsetAt& place) {
    // The same day and time may stand for another instant now (the zone's
    // rules were read anew): one already passed is not rung late, the next
    // one still to come is armed instead. The tz database looks at its files
    // at most once a minute, so the instant is looked up again at each new
    // minute only; a tick within the minute only compares.
    const std::int64_t minute = timecalc::MinuteNumber(now);
    const std::int64_t armedAt = minute == checkedMinute_ ? armedAt_ : InstantOf(armed_, place);
    checkedMinute_ = minute;
    if (armedAt != armedAt_) {
        armedAt_ = armedAt;
        const std::int64_t after = std::max(now, lastReached_.value_or(now));
        if (armedAt_ <= after) Arm(NextAfter(DayOf(now, place) - 1, after, place), place);
    }

    // The host clock set back by a day or more: the armed instant is no
    // longer the next one at which the place's clock reaches the time; an
    // earlier one that has not rung is.
    if (armedAt_ - now > kSecondsPerDay) {
        const std::int64_t after = std::max(now, lastReached_.value_or(now));
        const Occurrence next = NextAfter(DayOf(now, place) - 1, after, place);
        if (InstantOf(next, place) < armedAt_) Arm(next, place);
    }
}

void WakeupCall::Reach(std::int64_t now, const OffsetAt& place, Update& update) {
    if (armedAt_ <= now) {
        // Reached: on time within its minute, else late, or missed when too
        // far back. A long sleep counts from the latest day's instant passed.
        const auto [reached, reachedAt] = LatestReached(now, place);
        const std::int64_t late = now - reachedAt;
        if (late < kSecondsPerMinute) {
            ringFrom_ = reachedAt;
            ringUntil_ = reachedAt + kSecondsPerMinute;
        } else if (late / kSecondsPerMinute <= kLatestRingMinutes) {
            ringFrom_ = now;
            ringUntil_ = now + kSecondsPerMinute;
            update.minutesLate = static_cast<int>(late / kSecondsPerMinute);
        } else {
            update.missed = true;
        }
        lastReached_ = reachedAt;
        countSince_ = true;
        Arm(NextAfter(reached.day + 1, now, place), place);
    }
}

WakeupCall::Update WakeupCall::Tick(std::int64_t now, const OffsetAt& place) {
    Update update;
    if (state_ == State::Idle) return update;
    Rearm(now, place);
    Reach(now, place, update);

    const bool wasRinging = state_ == State::Ringing;
    const bool ringing = ringFrom_ && *ringFrom_ <= now && now < ringUntil_;
    state_ = ringing ? State::Ringing : State::Armed;
    update.ringBegins = ringing && !wasRinging;
    update.ringEnds = wasRinging && !ringing;
    if (update.ringBegins) lastRingStart_ = ringFrom_;
    if (!update.ringBegins) update.minutesLate = 0;
    if (ringing) {
        hasRung_ = true;
        update.ring = true;
    } else {
        ringFrom_.reset();
        update.remaining = Countdown(now);
    }
    return update;
}

void WakeupCall::PlaceChanged(std::int64_t now, const OffsetAt& place) {
    if (state_ == State::Idle) return;
    const std::int64_t after = std::max(now, lastReached_.value_or(now));
    Arm(NextAfter(DayOf(now, place) - 1, after, place), place);
}

WakeupCall::State WakeupCall::CurrentState() const { return state_; }

WakeupCall::Buttons WakeupCall::EnabledButtons() const {
    const bool idle = state_ == State::Idle;
    return {.set = idle, .cancel = !idle, .snooze = !idle && hasRung_};
}

timecalc::SerialDate WakeupCall::WakeupAt() const {
    if (state_ == State::Idle) return 0;
    return timecalc::SerialOfSeconds(armed_.day * kSecondsPerDay + minuteOfDay_ * kSecondsPerMinute);
}

std::string WakeupCall::AlarmTextOfScroll(int minutes, std::string_view alarmFormat) {
    return timecalc::Format(timecalc::MakeTime(0, minutes, 0), alarmFormat);
}

std::string WakeupCall::PanelCaption(std::string_view placeCaption, const Words& words) {
    return words.wakeupWillOccur + '\n' + Fill(words.placeTime, {Unbroken(placeCaption)});
}

WakeupCall::Notice WakeupCall::NoticeOf(std::string_view alarmText, std::string_view placeCaption, int minutesLate,
                                        bool missed, const Words& words) {
    Notice notice{.title = words.wakeupCall, .body = Fill(words.alarmInPlace, {alarmText, placeCaption}),
                  .critical = !missed};
    if (missed) {
        notice.title = Fill(words.missed, {alarmText});
    } else if (minutesLate > 0) {
        notice.title = Fill(words.minutesLate(minutesLate), {alarmText});
    }
    return notice;
}

}  // namespace windowlogic
