#include "wakeupcall.h"

#include <cmath>

#include "timecalc/format.h"

namespace mainwindow {

using timecalc::SerialDate;

namespace {

// Whole seconds of a moment, so that two readings of the same second compare
// equal whatever rounding their sums picked up.
long long SecondsOf(SerialDate moment) { return std::llround(moment * 86400.0); }

std::string Countdown(SerialDate wakeupAt, SerialDate zoneNow) {
    return timecalc::Format(wakeupAt - zoneNow, timecalc::kDifference);
}

}  // namespace

WakeupCall::Update WakeupCall::Set(std::string_view alarmText, std::string_view alarmFormat,
                                   SerialDate zoneNow) {
    Update update;
    if (!EnabledButtons().set) return update;
    if (!timecalc::IsDateText(alarmText)) {
        update.invalidTime = true;
        return update;
    }
    update.alarmText = timecalc::Format(alarmText, alarmFormat);

    const SerialDate today =
        timecalc::MakeDate(timecalc::YearOf(zoneNow), timecalc::MonthOf(zoneNow), timecalc::DayOf(zoneNow));
    const SerialDate timeOfDay = timecalc::TimeOfText(alarmText);
    SerialDate wakeupAt = today + timecalc::MakeTime(timecalc::HourOf(timeOfDay), timecalc::MinuteOf(timeOfDay), 0);
    if (SecondsOf(wakeupAt) <= SecondsOf(zoneNow)) wakeupAt += 1.0;

    wakeupAt_ = wakeupAt;
    hasRung_ = false;
    ringing_ = false;
    update.remaining = Countdown(wakeupAt_, zoneNow);
    return update;
}

WakeupCall::Update WakeupCall::Snooze(std::string_view alarmFormat) {
    Update update;
    if (!EnabledButtons().snooze) return update;
    wakeupAt_ += timecalc::MakeTime(0, 10, 0);
    ringing_ = false;
    update.alarmText = timecalc::Format(wakeupAt_, alarmFormat);
    update.stopSound = true;
    return update;
}

WakeupCall::Update WakeupCall::Cancel() {
    Update update;
    if (!EnabledButtons().cancel) return update;
    wakeupAt_ = 0;
    hasRung_ = false;
    ringing_ = false;
    update.stopSound = true;
    update.showMap = true;
    return update;
}

WakeupCall::Update WakeupCall::Tick(SerialDate zoneNow) {
    Update update;
    if (!(wakeupAt_ > 0)) return update;
    ringing_ = timecalc::HourOf(zoneNow) == timecalc::HourOf(wakeupAt_) &&
               timecalc::MinuteOf(zoneNow) == timecalc::MinuteOf(wakeupAt_);
    if (ringing_) {
        hasRung_ = true;
        update.ring = true;
    } else {
        update.remaining = Countdown(wakeupAt_, zoneNow);
    }
    return update;
}

WakeupCall::State WakeupCall::CurrentState() const {
    if (!(wakeupAt_ > 0)) return State::Idle;
    return ringing_ ? State::Ringing : State::Armed;
}

WakeupCall::Buttons WakeupCall::EnabledButtons() const {
    const bool idle = CurrentState() == State::Idle;
    return {.set = idle, .cancel = !idle, .snooze = !idle && hasRung_};
}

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

}  // namespace mainwindow
