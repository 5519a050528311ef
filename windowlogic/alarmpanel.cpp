/*
 * Sits between the wakeup panel's controls and its WakeupCall. Each action or tick calls call_,
 * and Show copies the returned Update into view.panel and view.effects. The flags for stopping the
 * sound, withdrawing the notice and playing the alarm are OR-ed in. A later update in the same
 * batch therefore cannot clear a request made by an earlier one. inFront_ records whether the
 * panel covers the map. alarmFormat_ writes both the alarm text and the notice's time.
 */
#include "alarmpanel.h"

#include "timecalc/format.h"

namespace windowlogic {
namespace {

// An alarm text rewritten in an alarm format; a line break after it stays.
std::string InAlarmFormat(std::string text, std::string_view format) {
    // The text is formatted without its trailing line break, which is then added back. "06:00
    // am\n" is formatted as "06:00 am", and the "\n" is appended.
    const bool lineBreak = !text.empty() && text.back() == '\n';
    if (lineBreak) text.pop_back();
    return timecalc::Format(text, format) + (lineBreak ? "\n" : "");
}

}  // namespace

AlarmPanel::AlarmPanel(const Words& words, TimeboxView& view) : words_(words) {
    view.panel.caption = words_.wakeupWillOccur;
    view.panel.alarmText = "06:00 am\n";
    view.panel.remaining = "00:00:00";
    // The buttons come from the state of a WakeupCall that has not been set yet.
    view.panel.buttons = call_.EnabledButtons();
}

void AlarmPanel::SetFormat(const std::string& alarmFormat, TimeboxView& view) {
    alarmFormat_ = alarmFormat;
    // The text shown now is rewritten, so a time typed before the format changed is kept.
    view.panel.alarmText = InAlarmFormat(view.panel.alarmText, alarmFormat_);
}

void AlarmPanel::Toggle(const std::string& placeText, TimeboxView& view) {
    inFront_ = !inFront_;
    // The caption is set only when the panel comes to the front, so it names the place selected at
    // that moment.
    if (inFront_) view.panel.caption = WakeupCall::PanelCaption(placeText, words_);
    view.panel.inFront = inFront_;
}

// Nothing is checked here. The text is checked only on Set, through call_.Set, which can report
// invalidTime.
void AlarmPanel::Edit(std::string text, TimeboxView& view) { view.panel.alarmText = std::move(text); }

void AlarmPanel::Scroll(int minutes, TimeboxView& view) {
    view.panel.alarmText = WakeupCall::AlarmTextOfScroll(minutes, alarmFormat_);
}

void AlarmPanel::Set(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText,
                     TimeboxView& view) {
    Show(call_.Set(view.panel.alarmText, alarmFormat_, now, place), placeText, view);
}

void AlarmPanel::Snooze(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText,
                        TimeboxView& view) {
    Show(call_.Snooze(alarmFormat_, now, place), placeText, view);
}

void AlarmPanel::Cancel(const std::string& placeText, TimeboxView& view) { Show(call_.Cancel(), placeText, view); }

void AlarmPanel::Tick(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText,
                      TimeboxView& view) {
    Show(call_.Tick(now, place), placeText, view);
}

void AlarmPanel::PlaceChanged(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText,
                              TimeboxView& view) {
    // A new place is not time passing: its alarm instant is worked out anew,
    // and never rings late for the change.
    call_.PlaceChanged(now, place);
    // The tick runs at once, so the countdown and the buttons show the new place without waiting
    // for the next tick.
    Tick(now, place, placeText, view);
}

void AlarmPanel::Show(const WakeupCall::Update& update, const std::string& placeText, TimeboxView& view) {
    TimeboxView::Effects& effects = view.effects;
    effects.stopSound = effects.stopSound || update.stopSound;
    // An update that asks for the map sends the panel behind it.
    if (update.showMap) inFront_ = false;
    view.panel.inFront = inFront_;
    if (update.alarmText) view.panel.alarmText = *update.alarmText;
    if (update.remaining) view.panel.remaining = *update.remaining;
    view.panel.buttons = call_.EnabledButtons();
    effects.withdrawNotice = effects.withdrawNotice || update.ringEnds;
    // A notice is made both for a ring and for a missed alarm, but only a ring asks for attention.
    if (update.ringBegins || update.missed) {
        effects.notice = WakeupCall::NoticeOf(timecalc::Format(call_.WakeupAt(), alarmFormat_), placeText,
                                              update.minutesLate, update.missed, words_);
        effects.askAttention = !update.missed;
    }
    effects.playAlarm = effects.playAlarm || update.ring;
    // The focus goes to AlarmTime so the user can correct the text that was refused.
    if (update.invalidTime) effects.message = TimeboxView::Message{words_.invalidAlarmTime, TimeboxView::Focus::AlarmTime};
}

}  // namespace windowlogic
