// The status icon in the real window, through a fake icon
// (tests/support/fake_statusicon.h): when it is made, what it shows, and
// what closing, a click, its menu and a panel going away do to the window
// and the settings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"

using testsupport::GmtSeconds;
using testsupport::ui;

namespace {

constexpr int kTokyo = 4;  // the fixture's places: Abidjan, Chicago, London, New York, Tokyo

class PanelIcon : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    testsupport::ScopedTz tz_{"UTC"};

    // Tokyo selected, New York pinned, the 24-hour format; "Panel" as given
    // (nullptr: never stored).
    Timebox& Open(const char* panel) {
        fakes.clock.SetInstant(GmtSeconds(2027, 1, 14, 14, 0));  // 23:00 in Tokyo, 09:00 in New York
        Save("Default", QString::number(kTokyo));
        Save("TimeFormat", QStringLiteral("2"));
        if (panel != nullptr) Save("Panel", QString::fromLatin1(panel));
        fakes.settings.SaveSettingList(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                       QStringLiteral("Pinned"), {QStringLiteral("New York USA")});
        window_ = fakes.Open(testsupport::TestDataDir() / "timebox");
        ui(window_).Timer1()->SetEnabled(false);  // the test ticks by hand
        window_->show();
        EXPECT_TRUE(testsupport::WaitUntil([this] { return window_->isVisible(); }));
        return *window_;
    }
    void TearDown() override { window_.reset(); }

    void Save(const char* key, const QString& value) {
        fakes.settings.SaveSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection, QString::fromLatin1(key),
                                   value);
    }
    std::optional<QString> Stored(const char* key) {
        return fakes.settings.GetSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                         QString::fromLatin1(key));
    }
    QAction* Item() const { return ui(window_).Find<QAction>("mPanel"); }
    void OpenOptions() const { emit ui(window_).mOptions()->aboutToShow(); }

    std::unique_ptr<Timebox> window_;
};

// Off and Options never opened: no icon is made and no panel asked, however
// long the window runs. Options opening asks once, and the item follows.
TEST_F(PanelIcon, NothingIsMadeUntilWantedOrOptionsOpens) {
    Open(nullptr);
    window_->Tick();
    window_->Tick();
    EXPECT_EQ(fakes.statusIcon, nullptr);
    ASSERT_NE(Item(), nullptr);
    EXPECT_FALSE(Item()->isEnabled());
    EXPECT_FALSE(Item()->isChecked());
    OpenOptions();
    ASSERT_NE(fakes.statusIcon, nullptr);
    EXPECT_EQ(fakes.statusIcon->availableAsked, 1);
    EXPECT_TRUE(Item()->isEnabled());
    EXPECT_FALSE(fakes.statusIcon->Shown());
    window_->Tick();
    EXPECT_EQ(fakes.statusIcon->availableAsked, 1);  // never per tick
}

// On: the icon shows the places' lines and its menu's commands; closing
// hides the window and saves nothing; a click shows it, another hides it;
// the icon's Exit saves the settings, "Panel" with them, and closes.
TEST_F(PanelIcon, OnClosingHidesAndTheIconsExitEnds) {
    Open(nullptr);
    OpenOptions();
    Item()->trigger();
    ASSERT_NE(fakes.statusIcon, nullptr);
    EXPECT_TRUE(fakes.statusIcon->Shown());
    EXPECT_TRUE(Item()->isChecked());
    EXPECT_EQ(fakes.statusIcon->lines,
              (QStringList{QStringLiteral("Tokyo Japan 23:00"), QStringLiteral("New York USA 09:00, working hours")}));
    ASSERT_EQ(fakes.statusIconItems.size(), 3);
    EXPECT_EQ(fakes.statusIconItems[0]->text(), QStringLiteral("Next Shared Working Hour"));
    EXPECT_EQ(fakes.statusIconItems[1]->text(), QStringLiteral("Copy the Times"));
    EXPECT_EQ(fakes.statusIconItems[2]->text(), QStringLiteral("&Exit"));
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());

    window_->close();
    EXPECT_TRUE(window_->isHidden());
    EXPECT_FALSE(Stored("Panel").has_value());  // nothing saved: the program goes on
    fakes.statusIcon->Click();
    EXPECT_TRUE(window_->isVisible());
    fakes.statusIcon->Click();
    EXPECT_TRUE(window_->isHidden());
    // The icon's Next Shared Working Hour shows the window too.
    fakes.statusIconItems[0]->trigger();
    EXPECT_TRUE(window_->isVisible());
    EXPECT_NE(window_->LastShown().reading.gmtSeconds, GmtSeconds(2027, 1, 14, 14, 0));

    fakes.statusIconItems[2]->trigger();
    EXPECT_TRUE(window_->isHidden());
    EXPECT_EQ(Stored("Panel"), QStringLiteral("1"));
    EXPECT_EQ(Stored("Default"), QString::number(kTokyo));
}

// Stored on, but no panel takes status icons: the item is inactive, no icon
// shows, closing ends as before, and the stored "1" is kept.
TEST_F(PanelIcon, WithoutAPanelTheStoredChoiceIsKeptAndClosingEnds) {
    fakes.panelAvailable = false;
    Open("1");
    ASSERT_NE(fakes.statusIcon, nullptr);
    EXPECT_FALSE(fakes.statusIcon->Shown());
    OpenOptions();
    EXPECT_FALSE(Item()->isEnabled());
    EXPECT_TRUE(Item()->isChecked());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
    window_->close();
    EXPECT_TRUE(window_->isHidden());
    EXPECT_EQ(Stored("Panel"), QStringLiteral("1"));
}

// A ring while the window is hidden behind the icon shows it.
TEST_F(PanelIcon, ARingShowsTheHiddenWindow) {
    Open("1");
    ui(window_).mWakeup()->trigger();
    ui(window_).AlarmTime()->setPlainText(QStringLiteral("23:01"));  // Tokyo's clock, the 24-hour format
    ui(window_).Command3()->click();                                 // Set
    ASSERT_TRUE(fakes.messages.empty()) << fakes.messages[0].first.toStdString();
    ui(window_).mWakeup()->trigger();
    window_->close();
    ASSERT_TRUE(window_->isHidden());
    fakes.clock.SetInstant(GmtSeconds(2027, 1, 14, 14, 0, 30));
    window_->Tick();
    EXPECT_TRUE(window_->isHidden());  // not yet
    fakes.clock.SetInstant(GmtSeconds(2027, 1, 14, 14, 1, 0));
    window_->Tick();
    EXPECT_TRUE(window_->isVisible());
}

// The panel goes away while the window is hidden: the window comes back, and
// closing it then ends the program.
TEST_F(PanelIcon, APanelGoingAwayShowsTheHiddenWindow) {
    Open("1");
    ASSERT_NE(fakes.statusIcon, nullptr);
    EXPECT_TRUE(fakes.statusIcon->Shown());
    window_->close();
    ASSERT_TRUE(window_->isHidden());
    fakes.statusIcon->TakePanelAway();
    EXPECT_TRUE(window_->isVisible());
    window_->Tick();
    EXPECT_FALSE(fakes.statusIcon->Shown());
    window_->close();
    EXPECT_TRUE(window_->isHidden());
    EXPECT_EQ(Stored("Panel"), QStringLiteral("1"));
}

}  // namespace
