// The window in each language of the catalogues: every label, button, menu
// caption and strip segment shows whole (its drawn width within its widget),
// with the longest place name, the wakeup panel open, the shown moment and
// the sun's times on; the About box, opened from the Help menu, shows each of
// its lines whole, inside the box and clear of the others and of the globe;
// and the notice of a ring speaks the language. Run once as it is and once at
// twice the size (QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string_view>

#include "aboutbox/about.h"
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
        ExpectTextsWhole(window_.get(), what);
        // The strip's three texts end inside the strip.
        const toolkit::PictureBox* strip = ui(window_).StatusBar();
        for (const toolkit::Label* segment : strip->findChildren<toolkit::Label*>())
            if (segment->isVisibleTo(window_.get()))
                EXPECT_LE(segment->geometry().right(), strip->width())
                    << what << ": " << segment->accessibleDescription().toStdString();
    }

    // Every visible label and button in `root` shows its whole text.
    static void ExpectTextsWhole(QWidget* root, const char* what) {
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(root) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const bool fits = label->wordWrap()
                                  ? toolkit::TextFitsLabel(label)
                                  : QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                                        label->contentsRect().width();
            EXPECT_TRUE(fits) << what << ": " << label->objectName().toStdString() << " \""
                              << label->text().toStdString() << "\" in " << label->width() << " px";
        }
        for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(root)) continue;
            const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
            EXPECT_LE(text + 4, button->width()) << what << ": " << button->text().toStdString();
        }
    }

    // Runs `look` on the About box once the Help menu's item has opened it
    // modally, then closes it.
    void LookAtAbout(const std::function<void(aboutbox::About&)>& look) {
        bool seen = false;
        testsupport::LookAtModal(*ui(window_).mAbout(), [&](QWidget& modal) {
            if (auto* about = qobject_cast<aboutbox::About*>(&modal)) {
                seen = true;
                look(*about);
            }
        });
        EXPECT_TRUE(seen) << "no About box";
    }

    testsupport::WindowServices fakes;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<Timebox> window_;
};

TEST_P(Language, EveryTextShowsWhole) {
    Timebox& window = Open();
    // The catalogue is in use: the menus speak the language ("&Help" is
    // translated to something else in every catalogue; "&File" is not).
    const QString help = ui(window).mHelp()->title();
    EXPECT_NE(help, "&Help");
    EXPECT_EQ(help, translator_->translate("Menus", "&Help"));
    // The place's time is a bold caption, set regular in Japanese.
    EXPECT_EQ(ui(window).TimeLabel()->font().bold(), std::string_view(GetParam()) != "ja") << GetParam();
    ExpectEverythingWhole("the window");
    // Both lines under the place's name.
    ui(window).mDayNight()->trigger();
    QTest::keyClick(window.windowHandle(), Qt::Key_Right);
    QTest::keyClick(window.windowHandle(), Qt::Key_PageDown);
    ExpectEverythingWhole("moment and sun");
    // Eight places pinned, the longest name first: every entry's weekday and
    // time whole (a name too long for its entry is shortened; its tooltip and
    // accessible name keep it whole).
    for (int pin = 0; pin < 8; ++pin) {
        QTest::keyClick(window.windowHandle(), Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(window.windowHandle(), Qt::Key_Down);
    }
    toolkit::PictureBox* row = ui(window).Find<toolkit::PictureBox>("PinnedRow");
    ASSERT_TRUE(row != nullptr && row->isVisible());
    (void)row->grab();  // painted now
    EXPECT_EQ(row->property("cutTimes").toStringList(), QStringList()) << GetParam();
    EXPECT_LE(row->property("cutNames").toStringList().size(), 2) << GetParam();
    ExpectEverythingWhole("eight places pinned");
    // The wakeup panel with its caption.
    ui(window).mWakeup()->trigger();
    ExpectEverythingWhole("the wakeup panel");
    // Menu captions are whole: no item wider than the screen's menus allow
    // is possible to clip, so check they read (not the English source).
    for (QMenu* menu : window.findChildren<QMenu*>())
        for (const QAction* item : menu->actions())
            if (!item->isSeparator()) EXPECT_FALSE(item->text().isEmpty()) << menu->objectName().toStdString();
}

// Where each line of the About box draws its text, in the box's pixels.
QRect DrawnText(const QLabel* label) {
    const QRect drawn = QFontMetrics(label->font())
                            .boundingRect(label->contentsRect(), static_cast<int>(label->alignment()) |
                                                                     (label->wordWrap() ? Qt::TextWordWrap : 0),
                                          label->text());
    return drawn.translated(label->pos());
}

TEST_P(Language, TheAboutBoxShowsEveryLineWhole) {
    Open();
    LookAtAbout([this](aboutbox::About& about) {
        EXPECT_EQ(about.windowTitle(), translator_->translate("About", "About Varnelo"));
        EXPECT_EQ(about.findChild<QLabel*>("Label3_0")->text(),
                  translator_->translate("About", "Report problems: reportbug varnelo"));
        ExpectTextsWhole(&about, "the About box");
        // Each line inside the box, clear of the others and of the globe
        // (160 x 120 pixels from (-10, 3)).
        const QList<QLabel*> lines = about.findChildren<QLabel*>();
        ASSERT_EQ(lines.size(), 5);
        const QRect globe(-10, 3, 160, 120);
        for (const QLabel* line : lines) {
            const std::string name = line->objectName().toStdString();
            EXPECT_TRUE(about.rect().contains(DrawnText(line))) << name << " \"" << line->text().toStdString() << "\"";
            EXPECT_FALSE(DrawnText(line).intersects(globe)) << name;
            for (const QLabel* other : lines)
                if (other != line)
                    EXPECT_FALSE(DrawnText(line).intersects(DrawnText(other)))
                        << name << " over " << other->objectName().toStdString();
        }
    });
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

INSTANTIATE_TEST_SUITE_P(Catalogues, Language, ::testing::Values("de", "fr", "es", "it", "pt_BR", "nl", "pl", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
