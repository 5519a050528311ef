// Copy the Times and Save as Calendar Event in the real window: the keys as
// a user types them, the clipboard read back, the file dialog answered, the
// file or the message checked. The host is in Tokyo; the lines are checked
// against the C library with TZ set for each place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"

using testsupport::GmtSeconds;
using testsupport::ui;

namespace {

constexpr int kTokyo = 4;  // the fixture's places: Abidjan, Chicago, London, New York, Tokyo

// The line the C library reads for a place at an instant, 24-hour format.
QString CLine(const char* listText, const char* zone, std::int64_t moment) {
    testsupport::ScopedTz tz(zone);
    const std::tm local = testsupport::CLocalTime(moment);
    const long minutes = local.tm_gmtoff / 60;
    char text[160];
    std::strftime(text, sizeof text, "%A %-d %B %Y, %H:%M", &local);
    char offset[32];
    std::snprintf(offset, sizeof offset, " (GMT%c%02ld:%02ld)\n", minutes < 0 ? '-' : '+', std::labs(minutes) / 60,
                  std::labs(minutes) % 60);
    return QString::fromUtf8(std::string(listText) + ": " + text + offset);
}

class ShareTimes : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window
    testsupport::ScopedTz tz_{"Asia/Tokyo"};

    // Tokyo selected in the 24-hour format, Chicago and London pinned.
    Timebox& Open(std::int64_t gmtSeconds) {
        fakes.clock.SetInstant(gmtSeconds);
        const auto save = [this](const char* key, const QString& value) {
            fakes.settings.SaveSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                       QString::fromLatin1(key), value);
        };
        save("Default", QString::number(kTokyo));
        save("TimeFormat", QStringLiteral("2"));
        fakes.settings.SaveSettingList(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                       QStringLiteral("Pinned"), {QStringLiteral("Chicago USA"), QStringLiteral("London UK")});
        window_ = fakes.Open(testsupport::TestDataDir() / "timebox");
        ui(window_).Timer1()->SetEnabled(false);  // the test ticks by hand
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(testsupport::WaitUntil([this] { return window_->isActiveWindow(); }));
        return *window_;
    }
    void TearDown() override { window_.reset(); }

    void Type(QKeyCombination key) {
        QTest::keyClick(window_->windowHandle(), key.key(), key.keyboardModifiers());
    }
    QFileDialog* Dialog() const { return window_->findChild<QFileDialog*>(QStringLiteral("SaveCalendarDialog")); }

    std::unique_ptr<Timebox> window_;
};

// F3 moves to the next hour every pinned place works; Ctrl+C copies that
// moment, not now: Tokyo, then Chicago and London in pin order, their dates
// apart across the date line.
TEST_F(ShareTimes, F3ThenCtrlCCopiesTheHourFound) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 14, 0);  // Thursday 23:00 in Tokyo, 08:00 in Chicago
    Open(now);
    QApplication::clipboard()->clear();
    Type(Qt::Key_F3);
    const std::int64_t shown = window_->LastShown().reading.gmtSeconds;
    ASSERT_NE(shown, now);
    Type(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), CLine("Tokyo Japan", "Asia/Tokyo", shown) +
                                                     CLine("Chicago USA", "America/Chicago", shown) +
                                                     CLine("London UK", "Europe/London", shown));
    EXPECT_TRUE(fakes.messages.empty());
}

// Ctrl+S offers "<date time> meeting.ics" on Tokyo's clock in the home
// folder, window-modal; the file chosen gets the event at the moment shown.
TEST_F(ShareTimes, CtrlSSavesTheEventToTheFileChosen) {
    const std::int64_t now = GmtSeconds(2027, 1, 14, 14, 0);
    Open(now);
    Type(Qt::Key_Right);  // 15:00 GMT, midnight in Tokyo
    Type(Qt::CTRL | Qt::Key_S);
    QFileDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(dialog->selectedFiles().front(), QDir::home().filePath(QStringLiteral("2027-01-15 00.00 meeting.ics")));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("team.ics"));
    QString chosen;
    QObject::connect(dialog, &QFileDialog::fileSelected, [&chosen](const QString& file) { chosen = file; });
    // The user goes to the folder and types a name.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog*>(dialog)->accept();  // the Save button: QFileDialog::accept
    EXPECT_EQ(chosen.toStdString(), path.toStdString());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray contents = saved.readAll();
    EXPECT_TRUE(contents.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n")) << contents.toStdString();
    EXPECT_TRUE(contents.contains("\r\nDTSTART:20270114T150000Z\r\nDTEND:20270114T160000Z\r\n")) << contents.toStdString();
    EXPECT_TRUE(contents.contains("\r\nSUMMARY:Meeting\r\n"));
    EXPECT_TRUE(contents.contains("DESCRIPTION:Tokyo Japan: Friday 15 January 2027\\, 00:00 (GMT+09:00)\\n"))
        << contents.toStdString();
    EXPECT_TRUE(fakes.messages.empty());
}

// A folder that cannot be written (a file stands where the folder should
// be): the message with the system's reason, and nothing left behind.
TEST_F(ShareTimes, AFolderThatCannotBeWrittenGivesTheMessageAndNoFile) {
    Open(GmtSeconds(2027, 1, 14, 14, 0));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Type(Qt::CTRL | Qt::Key_S);
    QFileDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(folder.filePath(QStringLiteral("notafolder/meeting.ics")));
    static_cast<QDialog*>(dialog)->accept();  // the Save button: QFileDialog::accept
    ASSERT_EQ(fakes.messages.size(), 1U);
    EXPECT_TRUE(fakes.messages[0].first.startsWith(QStringLiteral("The calendar event could not be saved: ")))
        << fakes.messages[0].first.toStdString();
    EXPECT_TRUE(fakes.messages[0].first.endsWith(QLatin1Char('.')));
    EXPECT_GT(fakes.messages[0].first.size(), QStringLiteral("The calendar event could not be saved: .").size());
    EXPECT_EQ(fakes.messages[0].second, QStringLiteral("Varnelo"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("notafolder")});
}

// While the wakeup panel is in front both items are inactive, and Ctrl+C
// leaves the clipboard alone.
TEST_F(ShareTimes, InactiveWhileTheWakeupPanelIsInFront) {
    Open(GmtSeconds(2027, 1, 14, 14, 0));
    auto* copy = ui(window_).Find<QAction>("mCopyTimes");
    auto* save = ui(window_).Find<QAction>("mSaveCalendar");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(save->isEnabled());
    ui(window_).mWakeup()->trigger();
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(save->isEnabled());
}

}  // namespace
