// The wakeup panel's state: in front or behind, its caption, the alarm text
// in the format chosen, and what Set, Snooze and Cancel show and ask for.
#include <gtest/gtest.h>

#include "tests/support/english_words.h"
#include "tests/support/tz_reference.h"
#include "windowlogic/alarmpanel.h"

namespace {

using testsupport::GmtSeconds;
using windowlogic::AlarmPanel;
using windowlogic::TimeboxView;

// A fixed offset of 540 minutes east at every instant, so Tokyo here never changes offset and each
// GMT instant maps to Tokyo time by adding nine hours.
const timecalc::OffsetAt kTokyo = [](std::int64_t) { return 540; };

// Before any format is set the panel shows the default alarm of 06:00 in the am/pm form. Setting
// "hh:mm" rewrites the text. Only after Set do the buttons change, leaving Cancel alone active.
TEST(AlarmPanel, InFrontWithItsCaptionThenBehindWithTheAlarmArmed) {
    TimeboxView view;
    AlarmPanel panel(testsupport::EnglishWords(), view);
    EXPECT_EQ(view.panel.alarmText, "06:00 am\n");
    EXPECT_EQ(view.panel.remaining, "00:00:00");
    panel.SetFormat("hh:mm", view);
    EXPECT_EQ(view.panel.alarmText, "06:00\n");
    panel.Toggle("Tokyo (Japan)", view);
    EXPECT_TRUE(panel.InFront());
    EXPECT_TRUE(view.panel.inFront);
    EXPECT_EQ(view.panel.caption, "Wakeup Call will occur at:\nTokyo\xC2\xA0(Japan) time");
    // 07:00 in Tokyo; 06:00 is 23 hours on.
    const std::int64_t now = GmtSeconds(2027, 1, 5, 22, 0);
    panel.Set(now, kTokyo, "Tokyo (Japan)", view);
    EXPECT_EQ(view.panel.remaining, "23:00:00");
    EXPECT_EQ(view.panel.buttons, (windowlogic::WakeupCall::Buttons{.set = false, .cancel = true, .snooze = false}));
    // Putting the panel behind leaves the alarm armed, so the next Tick still counts down: one
    // second later gives 22:59:59.
    panel.Toggle("Tokyo (Japan)", view);
    EXPECT_FALSE(view.panel.inFront);
    panel.Tick(now + 1, kTokyo, "Tokyo (Japan)", view);
    EXPECT_EQ(view.panel.remaining, "22:59:59");
}

TEST(AlarmPanel, ATextThatIsNoTimeAsksForTheMessageThenTheAlarmTime) {
    TimeboxView view;
    AlarmPanel panel(testsupport::EnglishWords(), view);
    panel.SetFormat("hh:mm am/pm", view);
    // Text that reads as no time is refused only at Set. The message hands focus back to the alarm
    // time field, and Set stays active because nothing was armed.
    panel.Edit("half past six", view);
    panel.Set(GmtSeconds(2027, 1, 5, 22, 0), kTokyo, "Tokyo (Japan)", view);
    ASSERT_TRUE(view.effects.message);
    EXPECT_EQ(view.effects.message->text, "Invalid Alarm Time Specified");
    EXPECT_EQ(view.effects.message->afterClosing, TimeboxView::Focus::AlarmTime);
    EXPECT_TRUE(view.panel.buttons.set);
    // 1439 minutes is 23 × 60 + 59, the last minute of the day, shown as 11:59 pm.
    panel.Scroll(1439, view);
    EXPECT_EQ(view.panel.alarmText, "11:59 pm");
}

TEST(AlarmPanel, TheRingAsksForTheNoticeAndCancelPutsThePanelAway) {
    TimeboxView view;
    AlarmPanel panel(testsupport::EnglishWords(), view);
    panel.SetFormat("hh:mm am/pm", view);
    panel.Toggle("Tokyo (Japan)", view);
    // 7 × 60 = 420 minutes puts the alarm at 07:00.
    panel.Scroll(7 * 60, view);
    const std::int64_t before = GmtSeconds(2027, 1, 5, 21, 59, 50);  // 06:59:50 in Tokyo
    panel.Set(before, kTokyo, "Tokyo (Japan)", view);
    // The effects are cleared so that only what the following Tick or Cancel produces is checked.
    view.effects = {};
    panel.Tick(before + 10, kTokyo, "Tokyo (Japan)", view);
    EXPECT_TRUE(view.effects.playAlarm);
    ASSERT_TRUE(view.effects.notice);
    EXPECT_EQ(view.effects.notice->body, "07:00 am in Tokyo (Japan)");
    EXPECT_TRUE(view.panel.buttons.snooze);
    view.effects = {};
    panel.Cancel("Tokyo (Japan)", view);
    EXPECT_TRUE(view.effects.stopSound);
    EXPECT_TRUE(view.effects.withdrawNotice);
    EXPECT_FALSE(view.panel.inFront);
    EXPECT_FALSE(panel.InFront());
    // Cancel also disarms the call, which reports 0 for its wakeup instant.
    EXPECT_EQ(panel.Call().WakeupAt(), 0);
}

}  // namespace
