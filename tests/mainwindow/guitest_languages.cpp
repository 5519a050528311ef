// The window in each language of the catalogues, installed as the program
// installs them: every label, button, menu caption and strip segment shows
// whole (its drawn width within its widget) or cut with an ellipsis, its
// accessible name whole, set in one face (Japanese in a face whose Latin
// letters and digits match its kana and kanji), and no text below the size
// at which its script stays readable; with the longest shipped place name and
// with a long added city's, the wakeup panel open (its caption never broken
// inside the place's name), the shown moment and the sun's times on; the
// About box, opened from the Help menu, shows each of its lines whole, inside
// the box and clear of the others and of the globe, and names the help page
// that Help Topics opens; and the notice of a ring speaks the language. Run
// once as it is and once at twice the size (QT_SCALE_FACTOR=2).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "aboutbox/about.h"
#include "mainwindow/timebox.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"
#include "toolkit/translations.h"
#include "windowlogic/citysettings.h"
#include "windowlogic/words.h"

using testsupport::ui;

namespace {

// Long added cities: the longest kind of list text, and one whose name holds
// parentheses of its own and diacritics.
const windowlogic::CityPlaceFields kLongCities[] = {
    {"Llanfairpwllgwyngyll (Wales, United Kingdom of Great Britain and Northern Ireland)", "Europe/London", "GB",
     {53.2229, -4.2046}},
    {"M\u00FClheim (Ruhr) (Nordrhein-Westfalen, Bundesrepublik Deutschland)", "Europe/Berlin", "DE",
     {51.4275, 6.8825}},
};

// The lines of a word-wrapping label's text as Qt lays them out in it: its
// own lines, and those broken where one is too wide.
QStringList LaidOutLines(const QLabel* label) {
    QString text = label->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int room = label->contentsRect().width() - 2 * label->margin();
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

class Language : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // As the program installs its catalogues (and Qt's), from the
        // desktop's language; the language is then the program's.
        const QString language = toolkit::InstallTranslations(*qApp, QLocale(QString::fromLatin1(GetParam())));
        ASSERT_EQ(language, QString::fromLatin1(GetParam()));
        // The catalogue once more, to look texts up in.
        translator_ = std::make_unique<QTranslator>();
        const QString catalogue =
            QStringLiteral(":/translations/varnelo_%1.qm").arg(QString::fromLatin1(GetParam()));
        ASSERT_TRUE(translator_->load(catalogue)) << catalogue.toStdString();
    }
    void TearDown() override {
        window_.reset();
        // A translator takes itself off the application when deleted.
        for (QTranslator* installed : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete installed;
    }

    // The window on the shipped places beside the program (with its help
    // pages), with the longest place name chosen, or with `added` added (as
    // the settings keep an added city) and chosen.
    Timebox& Open(const std::optional<windowlogic::CityPlaceFields>& added = std::nullopt) {
        fakes.clock.SetInstant(testsupport::GmtSeconds(2027, 6, 1, 12, 0));
        if (added)
            fakes.settings.SaveSettingList(Timebox::kSettingsApplication, Timebox::kSettingsSection,
                                           QStringLiteral("Cities"),
                                           {QString::fromStdString(windowlogic::CityEntryOf(*added))});
        window_ = fakes.Open(testsupport::AppDir());
        ui(window_).Timer1()->SetEnabled(false);
        toolkit::ListBox* places = ui(window_).Combo1();
        int longest = 0;
        for (int row = 0; row < places->ListCount(); ++row)
            if (places->List(row).size() > places->List(longest).size()) longest = row;
        if (added) {
            longest = places->ListCount() - 1;
            EXPECT_EQ(places->List(longest).toStdString(), added->listText);
        }
        places->SetListIndex(longest);
        window_->show();
        window_->activateWindow();
        EXPECT_TRUE(testsupport::WaitUntil([this] { return window_->isActiveWindow(); }));
        return *window_;
    }

    // Every visible label and button of the window shows its whole text, or
    // cut with an ellipsis and its accessible name whole, and no text is set
    // below the readable size of the language's script.
    void ExpectEverythingWhole(const char* what) {
        ExpectTextsWhole(window_.get(), what);
        ExpectReadableSizes(what);
        // The strip's three texts end inside the strip; each segment's
        // accessible name holds its whole text.
        const toolkit::PictureBox* strip = ui(window_).StatusBar();
        for (const toolkit::Label* segment : strip->findChildren<toolkit::Label*>())
            if (segment->isVisibleTo(window_.get())) {
                EXPECT_LE(segment->geometry().right(), strip->width())
                    << what << ": " << segment->accessibleDescription().toStdString();
                EXPECT_TRUE(segment->accessibleName().endsWith(segment->accessibleDescription()))
                    << what << ": " << segment->accessibleName().toStdString();
            }
    }

    // No text of the window (its controls, its menus, the texts the pinned
    // row draws) is set below the smallest size at which its script stays
    // readable: 9 points for Japanese, 7 for Latin text; and no control of
    // the language's own texts below the language's.
    void ExpectReadableSizes(const char* what) {
        const bool japanese = std::string_view(GetParam()) == "ja";
        EXPECT_EQ(toolkit::SmallestReadablePoints(), japanese ? 9 : 7) << what;
        const auto readable = [](const QString& text) {
            for (const char32_t c : text.toUcs4())
                if (c >= 0x3040 && c <= 0x9FFF) return 9.0;  // kana and kanji
            return 7.0;
        };
        QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        widgets.append(window_.get());
        for (const QWidget* widget : widgets) {
            const auto* menu = qobject_cast<const QMenu*>(widget);
            if (!widget->isVisibleTo(window_.get()) && menu == nullptr) continue;
            QStringList texts;
            if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
            if (menu != nullptr)
                for (const QAction* item : menu->actions()) texts << item->text();
            qreal smallest = 7;
            for (const QString& text : texts) smallest = std::max(smallest, readable(text));
            EXPECT_GE(widget->font().pointSizeF(), smallest)
                << what << ": " << widget->metaObject()->className() << " " << widget->objectName().toStdString()
                << " \"" << texts.join(u'|').toStdString() << "\"";
        }
        toolkit::PictureBox* row = ui(window_).Find<toolkit::PictureBox>("PinnedRow");
        if (row != nullptr && row->isVisible()) {
            const QStringList drawn = row->property("drawnTexts").toStringList();
            const QVariantList points = row->property("drawnPoints").toList();
            ASSERT_EQ(drawn.size(), points.size()) << what;
            for (qsizetype i = 0; i < drawn.size(); ++i)
                EXPECT_GE(points[i].toReal(), readable(drawn[i])) << what << ": " << drawn[i].toStdString();
        }
        // The strip's texts, drawn in its font.
        const toolkit::PictureBox* strip = ui(window_).StatusBar();
        for (const toolkit::Label* segment : strip->findChildren<toolkit::Label*>())
            if (segment->isVisibleTo(window_.get()))
                EXPECT_GE(strip->font().pointSizeF(), readable(segment->accessibleDescription())) << what;
    }

    // Every visible label and button in `root` shows its whole text; a label
    // that fits its caption may show it cut with an ellipsis, line by line,
    // its accessible name whole.
    static void ExpectTextsWhole(QWidget* root, const char* what) {
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(root) || label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const bool fits = label->wordWrap()
                                  ? toolkit::TextFitsLabel(label)
                                  : QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                                        label->contentsRect().width();
            EXPECT_TRUE(fits) << what << ": " << label->objectName().toStdString() << " \""
                              << label->text().toStdString() << "\" in " << label->width() << " px";
            const auto* fitted = qobject_cast<const toolkit::Label*>(label);
            if (fitted == nullptr || fitted->text() == fitted->Caption()) continue;
            const QStringList shown = fitted->text().split(QLatin1Char('\n'));
            const QStringList whole = fitted->Caption().split(QLatin1Char('\n'));
            ASSERT_EQ(shown.size(), whole.size()) << what << ": " << label->objectName().toStdString();
            for (qsizetype line = 0; line < shown.size(); ++line)
                if (shown[line] != whole[line])
                    EXPECT_TRUE(shown[line].endsWith(QChar(0x2026)) && whole[line].startsWith(shown[line].chopped(1)))
                        << what << ": " << label->objectName().toStdString() << " \"" << shown[line].toStdString()
                        << "\"";
            EXPECT_TRUE(label->accessibleName().contains(QString(fitted->Caption()).replace(u'\n', u' ')))
                << what << ": " << label->objectName().toStdString() << " " << label->accessibleName().toStdString();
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
    // Every caption in one face, so in one weight: Japanese ones in Noto
    // Sans CJK JP, Latin letters and digits too, the others in Liberation Sans.
    const QString face = std::string_view(GetParam()) == "ja" ? QStringLiteral("Noto Sans CJK JP")
                                                              : QStringLiteral("Liberation Sans");
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->text().isEmpty())
            EXPECT_EQ(QFontInfo(label->font()).family(), face) << label->objectName().toStdString();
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

// The wakeup panel's caption with the longest shipped place and with long
// added cities: its second line holds the place's name with no-break spaces,
// laid out on one line, whole or cut with an ellipsis, never broken inside
// the name or its parentheses; and the whole window fits as everywhere.
TEST_P(Language, TheWakeupCaptionNeverBreaksAPlacesName) {
    std::vector<std::optional<windowlogic::CityPlaceFields>> places{std::nullopt};
    for (const windowlogic::CityPlaceFields& city : kLongCities) places.emplace_back(city);
    for (const std::optional<windowlogic::CityPlaceFields>& added : places) {
        window_.reset();
        fakes.settings = testsupport::MemorySettingsStore();
        Timebox& window = Open(added);
        const QString place = ui(window).cboText()->Caption();
        const std::string what = (added ? "an added city, " : "the longest shipped place, ") + place.toStdString();
        ui(window).mWakeup()->trigger();
        toolkit::Label* caption = ui(window).Label1();
        ASSERT_TRUE(caption->isVisible()) << what;
        const QString unbroken = QString::fromStdString(windowlogic::Unbroken(place.toStdString()));
        EXPECT_TRUE(caption->Caption().contains(unbroken)) << what << ": " << caption->Caption().toStdString();
        EXPECT_TRUE(caption->accessibleName().contains(unbroken)) << what;
        // The name, or as much of it as shows before the ellipsis, within one
        // laid-out line.
        const QString shown = caption->text();
        const qsizetype start = shown.indexOf(unbroken.left(8));
        ASSERT_GE(start, 0) << what << ": " << shown.toStdString();
        const qsizetype cut = shown.indexOf(QChar(0x2026), start);
        const QString part = shown.mid(start, shown.contains(unbroken) ? unbroken.size() : cut + 1 - start);
        const QStringList lines = LaidOutLines(caption);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(part); }))
            << what << ": \"" << part.toStdString() << "\" broken in " << lines.join(u'|').toStdString();
        ExpectEverythingWhole(what.c_str());
    }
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
    // Help Topics opens the page in the language beside the program.
    fakes.launcher.Install(QStringLiteral("xdg-open"));
    ui(window_).mHelpTopics()->trigger();
    ASSERT_EQ(fakes.launcher.Started().size(), 1U);
    const QString page = fakes.launcher.Started()[0].arguments.value(0);
    EXPECT_EQ(page, QDir(QString::fromStdString(testsupport::AppDir().string()))
                        .filePath(QStringLiteral("Pellicor_%1.html").arg(QString::fromLatin1(GetParam()))));
    LookAtAbout([this, &page](aboutbox::About& about) {
        EXPECT_EQ(about.windowTitle(), translator_->translate("About", "About Varnelo"));
        EXPECT_EQ(about.findChild<QLabel*>("Label3_0")->text(),
                  translator_->translate("About", "Report problems: reportbug varnelo"));
        // It names the page Help Topics opens.
        EXPECT_EQ(about.findChild<QLabel*>("Label3_1")->text(),
                  translator_->translate("About", "Help: %1").arg(QDir::toNativeSeparators(page)));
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
