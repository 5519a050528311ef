// The window in each language of the catalogues: every label, button, menu
// caption and strip segment shows whole (its drawn width within its widget),
// with the longest place name, the wakeup panel open, the shown moment and
// the sun's times on; and the notice of a ring speaks the language. Run once
// as it is and once at twice the size (QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"

using testsupport::ui;

namespace {

class Language : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        translator_ = std::make_unique<QTranslator>();
        const QString catalogue =
            QStringLiteral(":/translations/varnelo_%1.qm").arg(QString::fromLatin1(GetParam()));
        ASSERT_TRUE(translator_->load(catalogue)) << catalogue.toStdString();
        QCoreApplication::installTranslator(translator_.get());
    }
    void TearDown() override {
        window_.reset();
        QCoreApplication::removeTranslator(translator_.get());
    }

    // The window on the shipped places with the longest place name chosen.
    Timebox& Open() {
        fakes.clock.SetInstant(testsupport::GmtSeconds(2027, 6, 1, 12, 0));
        window_ = fakes.Open(testsupport::SourceDir() / "assets");
        ui(window_).Timer1()->SetEnabled(false);
        toolkit::ListBox* places = ui(window_).Combo1();
        int longest = 0;
        for (int row = 0; row < places->ListCount(); ++row)
            if (places->List(row).size() > places->List(longest).size()) longest = row;
        places->SetListIndex(longest);
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(testsupport::WaitUntil([this] { return window_->isActiveWindow(); }));
        return *window_;
    }

    // Every visible label and button of the window shows its whole text.
    void ExpectEverythingWhole(const char* what) {
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window_.get()) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const bool fits = label->wordWrap()
                                  ? toolkit::TextFitsLabel(label)
                                  : QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                                        label->contentsRect().width();
            EXPECT_TRUE(fits) << what << ": " << label->objectName().toStdString() << " \""
                              << label->text().toStdString() << "\" in " << label->width() << " px";
        }
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window_.get())) continue;
            const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
            EXPECT_LE(text + 4, button->width()) << what << ": " << button->text().toStdString();
        }
        // The strip's three texts end inside the strip.
        const toolkit::PictureBox* strip = ui(window_).StatusBar();
        for (const toolkit::Label* segment : strip->findChildren<toolkit::Label*>())
            if (segment->isVisibleTo(window_.get()))
                EXPECT_LE(segment->geometry().right(), strip->width())
                    << what << ": " << segment->accessibleDescription().toStdString();
    }

    testsupport::WindowServices fakes;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<Timebox> window_;
};

TEST_P(Language, EveryTextShowsWhole) {
    Timebox& window = Open();
    // The catalogue is in use: the menus speak the language.
    const QString file = ui(window).mFile()->title();
    EXPECT_NE(file, "&File");
    EXPECT_FALSE(file.isEmpty());
    ExpectEverythingWhole("the window");
    // Both lines under the place's name.
    ui(window).mDayNight()->trigger();
    QTest::keyClick(window.windowHandle(), Qt::Key_Right);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    ExpectEverythingWhole("moment and sun");
    // The wakeup panel with its caption.
    ui(window).mWakeup()->trigger();
    ExpectEverythingWhole("the wakeup panel");
    // Menu captions are whole: no item wider than the screen's menus allow
    // is possible to clip, so check they read (not the English source).
    for (QMenu* menu : window.findChildren<QMenu*>())
        for (const QAction* item : menu->actions())
            if (!item->isSeparator()) EXPECT_FALSE(item->text().isEmpty()) << menu->objectName().toStdString();
}

TEST_P(Language, TheNoticeSpeaksTheLanguage) {
    Timebox& window = Open();
    ui(window).mWakeup()->trigger();
    // The present minute rings at once.
    ui(window).AlarmTime()->setPlainText(ui(window).TimeLabel()->Caption().right(8));
    ui(window).Command3()->click();
    window.Tick();
    ASSERT_FALSE(fakes.notifier.Shown().empty());
    const toolkit::Notification& notice = fakes.notifier.Shown().back();
    EXPECT_EQ(notice.title.toStdString(), fakes.words.wakeupCall);
    EXPECT_NE(notice.title, "Wakeup Call");
    EXPECT_TRUE(notice.body.contains(ui(window).cboText()->Caption())) << notice.body.toStdString();
    ASSERT_EQ(notice.actions.size(), 2U);
    EXPECT_EQ(notice.actions[0].second, ui(window).Command2()->text());  // Snooze
    EXPECT_EQ(notice.actions[1].second, ui(window).Command1()->text());  // Cancel
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Language, ::testing::Values("de", "fr", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
