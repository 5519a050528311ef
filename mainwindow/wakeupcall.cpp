/*
 * Runs the wakeup call's state machine. Set arms wakeupAt_ from the typed time on the place's
 * clock, Tick decides each second between ringing, a late ring and counting down, and Snooze and
 * Cancel move or clear the alarm. Moments are compared as whole seconds, so rounding in the
 * day-fraction sums cannot flip a comparison. previousTick_ ties each tick to the one before it so
 * that a skipped alarm minute is noticed; Set seeds it, and Cancel and ClockMoved clear it. Every
 * step returns an Update for the window to act on.
 */
#include "wakeupcall.h"

#include <cmath>
#include <string>

#include "timecalc/format.h"

namespace mainwindow {

using timecalc::SerialDate;

namespace {

// Whole seconds of a moment, so that two readings of the same second compare
// equal whatever rounding their sums picked up.
long long SecondsOf(SerialDate moment) { return std::llround(moment * 86400.0); }

// SerialDate counts days, so the difference is a span of days; it turns negative once the alarm
// moment is behind zoneNow.
std::string Countdown(SerialDate wakeupAt, SerialDate zoneNow) {
    return timecalc::Format(wakeupAt - zoneNow, timecalc::kDifference);
}

constexpr long long kSecondsPerDay = 86400;
constexpr long long kSecondsPerMinute = 60;
// How far back a passed alarm minute may have begun and still ring, minutes.
constexpr long long kLatestRingMinutes = 60;

// Rounds toward minus infinity where C++ division truncates: FloorDiv(-1, 86400) is -1, not 0, so
// a moment before day zero still falls in its own day.
long long FloorDiv(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Start of the latest minute at or before zoneSeconds with the alarm's hour
// and minute, whole seconds on the place's clock.
long long LatestAlarmMinuteStart(SerialDate wakeupAt, long long zoneSeconds) {
    // Seconds from midnight to the alarm's hour and minute: 07:00 gives 25200.
    const long long alarmSecondOfDay =
        (timecalc::HourOf(wakeupAt) * 60LL + timecalc::MinuteOf(wakeupAt)) * kSecondsPerMinute;
    long long start = FloorDiv(zoneSeconds, kSecondsPerDay) * kSecondsPerDay + alarmSecondOfDay;
    // Alarm 07:00 and now 06:30: today's 07:00 is still ahead, so the start is yesterday's 07:00.
    if (start > zoneSeconds) start -= kSecondsPerDay;
    return start;
}

}  // namespace

WakeupCall::Update WakeupCall::Set(std::string_view alarmText, std::string_view alarmFormat,
                                   SerialDate zoneNow) {
    Update update;
    // Outside Idle this does nothing and returns an empty Update.
    if (!EnabledButtons().set) return update;
    // An unreadable text sets only invalidTime; the state stays Idle.
    if (!timecalc::IsDateText(alarmText)) {
        update.invalidTime = true;
        return update;
    }
    update.alarmText = timecalc::Format(alarmText, alarmFormat);

    const SerialDate today =
        timecalc::MakeDate(timecalc::YearOf(zoneNow), timecalc::MonthOf(zoneNow), timecalc::DayOf(zoneNow));
    const SerialDate timeOfDay = timecalc::TimeOfText(alarmText);
    // Only the hour and minute of the text count: "07:00:45" arms 07:00:00.
    SerialDate wakeupAt = today + timecalc::MakeTime(timecalc::HourOf(timeOfDay), timecalc::MinuteOf(timeOfDay), 0);
    // Equal counts as passed, so at 07:00:00 an alarm of 07:00 arms tomorrow, and so does one set
    // at 07:00:30.
    if (SecondsOf(wakeupAt) <= SecondsOf(zoneNow)) wakeupAt += 1.0;

    wakeupAt_ = wakeupAt;
    hasRung_ = false;
    ringing_ = false;
    // Seeds the look-back, so an alarm minute that passes between Set and the first tick (a
    // suspend, say) still rings late.
    previousTick_ = SecondsOf(zoneNow);
    lateRingSince_.reset();
    update.remaining = Countdown(wakeupAt_, zoneNow);
    return update;
}

WakeupCall::Update WakeupCall::Snooze(std::string_view alarmFormat) {
    Update update;
    if (!EnabledButtons().snooze) return update;
    if (ringing_ && lateRingSince_) {
        // Ten minutes from the minute the late ring began.
        const long long minuteStart = FloorDiv(*lateRingSince_, kSecondsPerMinute) * kSecondsPerMinute;
        // lateRingSince_ 07:04:30 gives minuteStart 07:04:00, and the step below adds ten minutes,
        // making 07:14.
        wakeupAt_ = static_cast<SerialDate>(minuteStart) / kSecondsPerDay;
    }
    // Otherwise snoozes stack on the alarm moment: 07:00, then 07:10, then 07:20. hasRung_ is
    // kept, so Snooze stays offered.
    wakeupAt_ += timecalc::MakeTime(0, 10, 0);
    update.ringEnds = ringing_;
    ringing_ = false;
    lateRingSince_.reset();
    update.alarmText = timecalc::Format(wakeupAt_, alarmFormat);
    update.stopSound = true;
    return update;
}

WakeupCall::Update WakeupCall::Cancel() {
    Update update;
    if (!EnabledButtons().cancel) return update;
    // Zero is what CurrentState reads as Idle; remaining is left unset, so the countdown keeps its
    // text.
    wakeupAt_ = 0;
    hasRung_ = false;
    update.ringEnds = ringing_;
    ringing_ = false;
    previousTick_.reset();
    lateRingSince_.reset();
    update.stopSound = true;
    update.showMap = true;
    return update;
}

WakeupCall::Update WakeupCall::Tick(SerialDate zoneNow) {
    Update update;
    if (!(wakeupAt_ > 0)) return update;
    const bool wasRinging = ringing_;
    const long long now = SecondsOf(zoneNow);
    // The date is ignored, which is why an alarm that is neither snoozed nor cancelled rings again
    // the next day.
    const bool inAlarmMinute = timecalc::HourOf(zoneNow) == timecalc::HourOf(wakeupAt_) &&
                               timecalc::MinuteOf(zoneNow) == timecalc::MinuteOf(wakeupAt_);
    if (inAlarmMinute) {
        lateRingSince_.reset();
    } else if (lateRingSince_ && now >= *lateRingSince_ && now < *lateRingSince_ + kSecondsPerMinute) {
        // a late ring lasts a minute
    } else {
        lateRingSince_.reset();
        // An alarm minute passed since the previous tick, none of its ticks inside it.
        const long long missedStart = LatestAlarmMinuteStart(wakeupAt_, now);
        // Alarm 07:00 and now 07:04:10: missedStart is 07:00:00, and 250 seconds divided by 60
        // truncates to 4 minutes late.
        const long long minutesLate = (now - missedStart) / kSecondsPerMinute;
        // Requiring the previous tick before missedStart keeps a minute that was ticked through
        // from ringing twice. An empty previousTick_, as after ClockMoved, never rings late.
        if (previousTick_ && *previousTick_ < missedStart && minutesLate <= kLatestRingMinutes) {
            lateRingSince_ = now;
            update.minutesLate = static_cast<int>(minutesLate);
        }
    }
    previousTick_ = now;
    ringing_ = inAlarmMinute || lateRingSince_.has_value();

    if (ringing_) {
        hasRung_ = true;
        update.ring = true;
    } else {
        update.remaining = Countdown(wakeupAt_, zoneNow);
    }
    update.ringBegins = ringing_ && !wasRinging;
    // minutesLate reaches the window only with the first tick of a late ring.
    if (!update.ringBegins) update.minutesLate = 0;
    update.ringEnds = wasRinging && !ringing_;
    return update;
}

void WakeupCall::ClockMoved() { previousTick_.reset(); }

WakeupCall::State WakeupCall::CurrentState() const {
    if (!(wakeupAt_ > 0)) return State::Idle;
    return ringing_ ? State::Ringing : State::Armed;
}

WakeupCall::Buttons WakeupCall::EnabledButtons() const {
    const bool idle = CurrentState() == State::Idle;
    // Snooze waits for hasRung_, which both Set and Cancel clear.
    return {.set = idle, .cancel = !idle, .snooze = !idle && hasRung_};
}

// MakeTime rolls minutes past 59 into hours: 1439 becomes 23:59.
std::string WakeupCall::AlarmTextOfScroll(int minutes, std::string_view alarmFormat) {
    return timecalc::Format(timecalc::MakeTime(0, minutes, 0), alarmFormat);
}

std::string WakeupCall::PanelCaption(std::string_view placeCaption) {
    std::string caption = "Wakeup Call will occur at:";
    caption += '\n';
    caption += placeCaption;
    caption += " time";
    return caption;
}

WakeupCall::Notice WakeupCall::NoticeOf(std::string_view alarmText, std::string_view placeCaption,
                                        int minutesLate) {
    Notice notice{.title = "Wakeup Call", .body = std::string(alarmText)};
    if (minutesLate > 0) {
        notice.title += ' ';
        notice.title += alarmText;
        // One minute takes the singular: "(1 minute late)".
        notice.title += " (" + std::to_string(minutesLate) + (minutesLate == 1 ? " minute late)" : " minutes late)");
    }
    notice.body += " in ";
    notice.body += placeCaption;
    return notice;
}

}  // namespace mainwindow
