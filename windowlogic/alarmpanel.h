// The wakeup panel (Frame1) with its alarm: whether it is in front of the
// map, its caption, the alarm text, the countdown and the buttons, and the
// wakeup call they set (wakeupcall.h), on the selected place's clock.
#pragma once

#include <cstdint>
#include <string>

#include "timeboxview.h"
#include "wakeupcall.h"
#include "words.h"

namespace windowlogic {

class AlarmPanel {
public:
    // The words must outlive the panel. Fills the panel's first captions.
    AlarmPanel(const Words& words, TimeboxView& view);

    bool InFront() const { return inFront_; }
    const WakeupCall& Call() const { return call_; }

    // A format chosen: the alarm text rewritten in its alarm pattern.
    void SetFormat(const std::string& alarmFormat, TimeboxView& view);
    // mWakeup: the panel to the front, its caption naming the selected
    // place, or the map to the front (an armed alarm stays armed).
    void Toggle(const std::string& placeText, TimeboxView& view);
    // AlarmTime typed into.
    void Edit(std::string text, TimeboxView& view);
    // The scroll bar let go at minutes after midnight [0:1439].
    void Scroll(int minutes, TimeboxView& view);

    // The buttons and the tick, with the present instant and the selected
    // place's offsets and list text (the notice names it).
    void Set(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText, TimeboxView& view);
    void Snooze(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText, TimeboxView& view);
    void Cancel(const std::string& placeText, TimeboxView& view);
    void Tick(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText, TimeboxView& view);
    // Another place chosen: the alarm now runs on its clock.
    void PlaceChanged(std::int64_t now, const timecalc::OffsetAt& place, const std::string& placeText,
                      TimeboxView& view);

private:
    void Show(const WakeupCall::Update& update, const std::string& placeText, TimeboxView& view);

    const Words& words_;
    WakeupCall call_;
    std::string alarmFormat_;
    bool inFront_ = false;
};

}  // namespace windowlogic
