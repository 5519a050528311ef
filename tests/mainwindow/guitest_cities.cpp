// Adding a city of the world to the window with the keyboard alone: Ctrl+F
// opens the find box over the map, the city typed is found by the index built
// on its own thread, Enter adds it at the end of the list, selected, with its
// zone's time (checked against the C library with TZ set) and its marker; it
// can be pinned, it is kept across a restart, and it can be removed again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/timebox.h"
#include "tests/support/fake_citydata.h"
#include "tests/support/gui_wait.h"
#include "tests/support/test_paths.h"
#include "tests/support/tz_reference.h"
#include "tests/support/window_fixture.h"
#include "timecalc/serialdate.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "windowlogic/cityplaces.h"

using testsupport::ui;
using timecalc::MakeDate;
using timecalc::MakeTime;

namespace {

constexpr int kFixturePlaces = 5;
const QString kMilwaukee = QStringLiteral("Milwaukee (Wisconsin, United States of America)");

class CitiesWindow : public ::testing::Test {
protected:
    testsupport::WindowServices fakes;  // declared first: outlives the window

    Timebox& Open(toolkit::CityData* data) {
        TimeboxServices services = fakes.For(testsupport::TestDataDir() / "timebox");
        services.cityData = data;
        window_ = std::make_unique<Timebox>(std::move(services));
        window_->show();
        return *window_;
    }
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }
    void Type(const char* text) {
        for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window_->windowHandle(), *c);
    }
    template <class T>
    T* Find(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QListWidget* Results() const { return Find<QListWidget>("CityResults"); }
    // The first result once the index has answered.
    bool ResultsShown() {
        return testsupport::WaitUntil([this] { return Results() != nullptr && Results()->count() > 0; });
    }

    std::unique_ptr<Timebox> window_;
};

// "09:05 pm" as the C library writes the hours and minutes of an instant in a zone.
std::string CTwelveHour(const char* zone, std::int64_t gmtSeconds) {
    testsupport::ScopedTz tz(zone);
    const std::tm local = testsupport::CLocalTime(gmtSeconds);
    char text[16];
    std::strftime(text, sizeof text, "%I:%M %p", &local);
    std::string written = text;
    for (char& c : written) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return written;
}

TEST_F(CitiesWindow, CtrlFMilwaukeeEnterAddsItWithChicagosTimeAndItIsKeptAcrossARestart) {
    testsupport::FakeCityData data(testsupport::TestCities());
    // Sunday 7 November 2027, 06:30 GMT: half an hour before Chicago's 01:59
    // daylight hour repeats (the host at GMT).
    fakes.clock.Set(MakeDate(2027, 11, 7) + MakeTime(6, 30, 0));
    Timebox& window = Open(&data);
    EXPECT_EQ(data.readings, 0);  // nothing of the city data at start-up
    const QImage before = ui(window).Picture1()->Surface()->Layer();

    Type(Qt::Key_F, Qt::ControlModifier);
    auto* field = Find<QLineEdit>("CityField");
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(Find<QWidget>("CityFinder")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Find a city"));
    Type("Milwaukee");
    ASSERT_TRUE(ResultsShown());
    ASSERT_EQ(Results()->count(), 1);
    const std::int64_t now = testsupport::GmtSeconds(2027, 11, 7, 6, 30, 0);
    EXPECT_EQ(Results()->item(0)->data(Qt::AccessibleTextRole).toString().toStdString(),
              "Milwaukee, Wisconsin, United States of America, " + CTwelveHour("America/Chicago", now));
    EXPECT_EQ(Results()->currentRow(), 0);
    Type(Qt::Key_Return);

    EXPECT_FALSE(Find<QWidget>("CityFinder")->isVisible());
    EXPECT_EQ(ui(window).cboText()->Caption(), kMilwaukee);
    EXPECT_EQ(ui(window).Combo1()->ListIndex(), kFixturePlaces);
    EXPECT_EQ(ui(window).Combo1()->ListCount(), kFixturePlaces + 1);
    {
        testsupport::ScopedTz tz("America/Chicago");
        EXPECT_EQ(window.LastShown().place.offset.zoneBias, testsupport::COffsetMinutes(now));
    }
    // Its ring and name are drawn where the projection puts it.
    const windowlogic::MapMark mark = windowlogic::MarkOfPosition({43.0389, -87.90647});
    ASSERT_TRUE(mark.ring);
    QCoreApplication::processEvents();
    const QImage after = ui(window).Picture1()->Surface()->Layer();
    bool drawn = false;
    const double scale = after.devicePixelRatio();
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint at(static_cast<int>((mark.point.x + dx) * scale), static_cast<int>((mark.point.y + dy) * scale));
            if (after.valid(at) && after.pixel(at) != before.pixel(at)) drawn = true;
        }
    EXPECT_TRUE(drawn);
    // The map has the keys again; it can be pinned.
    Type(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(ui(window).Find<QAction>("mPin")->isChecked());
    EXPECT_TRUE(ui(window).Find<QAction>("mRemoveCity")->isEnabled());

    // A restart: the city, its pin and the selection come back from "Cities".
    window_->close();
    window_.reset();
    Timebox& again = Open(&data);
    EXPECT_EQ(ui(again).cboText()->Caption(), kMilwaukee);
    EXPECT_EQ(ui(again).Combo1()->ListIndex(), kFixturePlaces);
    EXPECT_TRUE(ui(again).Find<QAction>("mPin")->isChecked());
    EXPECT_EQ(data.readings, 1);

    // Remove This City: the place before it is selected, the pin gone.
    ui(again).Find<QAction>("mRemoveCity")->trigger();
    EXPECT_EQ(ui(again).Combo1()->ListCount(), kFixturePlaces);
    EXPECT_EQ(ui(again).Combo1()->ListIndex(), kFixturePlaces - 1);
    EXPECT_FALSE(ui(again).Find<QAction>("mPin")->isChecked());
    EXPECT_FALSE(ui(again).Find<QAction>("mRemoveCity")->isEnabled());
}

TEST_F(CitiesWindow, DownMovesThroughTheResultsAndEscapeGivesTheMapItsKeysBack) {
    testsupport::FakeCityData data(testsupport::TestCities());
    fakes.clock.Set(MakeDate(2027, 1, 1) + MakeTime(0, 0, 0));
    Timebox& window = Open(&data);
    Type(Qt::Key_F, Qt::ControlModifier);
    Type("spring");
    ASSERT_TRUE(ResultsShown());
    ASSERT_EQ(Results()->count(), 2);
    // The more populous first; told apart by their regions.
    EXPECT_TRUE(Results()->item(0)->text().contains(QStringLiteral("Massachusetts")));
    EXPECT_TRUE(Results()->item(1)->text().contains(QStringLiteral("Illinois")));
    Type(Qt::Key_Down);
    EXPECT_EQ(Results()->currentRow(), 1);
    Type(Qt::Key_Down);
    EXPECT_EQ(Results()->currentRow(), 1);
    Type(Qt::Key_Up);
    Type(Qt::Key_Down);
    Type(Qt::Key_Return);
    EXPECT_EQ(ui(window).cboText()->Caption(),
              QStringLiteral("Springfield (Illinois, United States of America)"));
    // Escape closes the box, and the map has the keys again.
    Type(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Find<QWidget>("CityFinder")->isVisible());
    Type(Qt::Key_Escape);
    EXPECT_FALSE(Find<QWidget>("CityFinder")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ui(window).Picture1());
}

// A found city too long for its row: its place is set smaller, then cut
// with an ellipsis, and the time after it stays whole inside the row, with
// nothing to scroll sideways; screen readers and the tooltip get it whole.
TEST_F(CitiesWindow, AResultTooLongForTheBoxIsCutBeforeItsTimeWhichStaysWholeAndInside) {
    testsupport::FakeCityData data(std::vector<toolkit::City>{
        testsupport::TestCity("Llanfairpwllgwyngyll", "Wales", "United Kingdom of Great Britain and Northern Ireland",
                              "GB", "Europe/London", 53.2229, -4.2046, 3107),
        testsupport::TestCity("Llandudno", "Wales", "United Kingdom", "GB", "Europe/London", 53.32498, -3.83148,
                              20090)});
    fakes.clock.Set(MakeDate(2027, 6, 15) + MakeTime(12, 0, 0));
    Open(&data);
    Type(Qt::Key_F, Qt::ControlModifier);
    Type("Llan");
    ASSERT_TRUE(ResultsShown());
    QListWidget* results = Results();
    ASSERT_EQ(results->count(), 2);
    QCoreApplication::processEvents();  // the list lays its rows out

    const std::string time = CTwelveHour("Europe/London", testsupport::GmtSeconds(2027, 6, 15, 12, 0, 0));
    const QString timeText = QStringLiteral("   ") + QString::fromStdString(time);
    const int margins = 2 * (results->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, results) + 1);
    struct Row {
        QString shown;       // as the row shows it: whole, or cut before its time
        std::string whole;   // its accessible name
        bool cut;
    };
    const Row rows[] = {
        {QStringLiteral("Llanfairpwllgwyngyll — Wales, United Kingdom of Great Britain and Northern Ireland"),
         "Llanfairpwllgwyngyll, Wales, United Kingdom of Great Britain and Northern Ireland, " + time, true},
        {QStringLiteral("Llandudno — Wales, United Kingdom"), "Llandudno, Wales, United Kingdom, " + time, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.whole);
        // Screen readers hear the whole row.
        const auto found = results->findItems(QStringLiteral("Llan"), Qt::MatchStartsWith);
        const auto named = std::find_if(found.begin(), found.end(), [&row](const QListWidgetItem* item) {
            return item->data(Qt::AccessibleTextRole).toString().toStdString() == row.whole;
        });
        ASSERT_NE(named, found.end());
        const QListWidgetItem* item = *named;
        const QString text = item->text();
        EXPECT_TRUE(text.endsWith(timeText)) << text.toStdString();
        const QString place = text.chopped(timeText.size());
        if (row.cut) {
            EXPECT_TRUE(place.endsWith(QChar(0x2026))) << text.toStdString();
            EXPECT_TRUE(row.shown.startsWith(place.chopped(1))) << text.toStdString();
            EXPECT_EQ(item->font().pointSizeF(), 7);  // set smaller first, down to 7 points
            EXPECT_EQ(item->toolTip().toStdString(), row.whole);
        } else {
            EXPECT_EQ(place, row.shown);
            EXPECT_TRUE(item->toolTip().isEmpty());
        }
        // Inside the box: the row within the list's inside, its text within the row.
        const QRect rect = results->visualItemRect(item);
        EXPECT_GE(rect.left(), 0);
        EXPECT_LE(rect.right(), results->viewport()->width() - 1);
        const QFontMetrics metrics(item->font());
        EXPECT_LE(metrics.horizontalAdvance(place) + metrics.horizontalAdvance(timeText), rect.width() - margins)
            << text.toStdString();
    }
    EXPECT_EQ(results->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(results->horizontalScrollBar()->isVisible());
}

TEST_F(CitiesWindow, WithoutTheCityDataTheBoxSaysSo) {
    testsupport::FakeCityData data(std::nullopt);
    Open(&data);
    Type(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(testsupport::WaitUntil([this] { return Find<QLabel>("CityMissing")->isVisible(); }));
    EXPECT_EQ(Find<QLabel>("CityMissing")->text(), QStringLiteral("The city data is not installed."));
    Type("x");
    Type(Qt::Key_Return);
    EXPECT_EQ(ui(*window_).Combo1()->ListCount(), kFixturePlaces);
}

TEST_F(CitiesWindow, FiftyFirstIsRefusedWithTheMessageBox) {
    std::vector<toolkit::City> many;
    for (int at = 0; at < 51; ++at) {
        const std::string name = "Town" + std::string(1, static_cast<char>('A' + at / 26)) +
                                 std::string(1, static_cast<char>('a' + at % 26));
        many.push_back(testsupport::TestCity(name.c_str(), "Wisconsin", "United States of America", "US",
                                             "America/Chicago", 43, -88 + at * 0.01, 1000));
    }
    testsupport::FakeCityData data(many);
    Open(&data);
    for (int at = 0; at < 51; ++at) {
        Type(Qt::Key_F, Qt::ControlModifier);
        Type(many[static_cast<std::size_t>(at)].name.c_str());
        ASSERT_TRUE(ResultsShown());
        Type(Qt::Key_Return);
    }
    EXPECT_EQ(ui(*window_).Combo1()->ListCount(), kFixturePlaces + 50);
    ASSERT_EQ(fakes.messages.size(), 1U);
    EXPECT_EQ(fakes.messages[0].first, QStringLiteral("At most 50 cities can be added."));
    EXPECT_EQ(fakes.messages[0].second, QStringLiteral("Varnelo"));
}

}  // namespace

// A city with the longest kind of list text is shown smaller, then cut with
// an ellipsis, where it does not fit: never below a readable size, never
// past its control, and its whole text stays what screen readers hear.
TEST_F(CitiesWindow, ALongCitysTextIsSetSmallerThenCutButItsAccessibleNameStaysWhole) {
    testsupport::FakeCityData data(std::vector<toolkit::City>{
        testsupport::TestCity("Llanfairpwllgwyngyll", "Wales", "United Kingdom of Great Britain and Northern Ireland",
                              "GB", "Europe/London", 53.2229, -4.2046, 3107)});
    const QString whole =
        QStringLiteral("Llanfairpwllgwyngyll (Wales, United Kingdom of Great Britain and Northern Ireland)");
    fakes.clock.Set(MakeDate(2027, 6, 15) + MakeTime(12, 0, 0));
    Timebox& window = Open(&data);
    Type(Qt::Key_F, Qt::ControlModifier);
    Type("Llanfair");
    ASSERT_TRUE(ResultsShown());
    Type(Qt::Key_Return);
    ASSERT_EQ(ui(window).Combo1()->ListIndex(), kFixturePlaces);

    // Shown whole, or at the smallest size cut with an ellipsis.
    const auto showsFitted = [](const QLabel* label, const QString& whole, const QString& text, qreal smallest) {
        EXPECT_GE(label->font().pointSizeF(), smallest);
        if (text != whole) {
            EXPECT_EQ(label->font().pointSizeF(), smallest);
            EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
            EXPECT_TRUE(whole.startsWith(text.chopped(1))) << text.toStdString();
        }
    };
    toolkit::Label* place = ui(window).cboText();
    EXPECT_EQ(place->Caption(), whole);
    showsFitted(place, whole, place->text(), 7);
    EXPECT_NE(place->text(), whole);  // too long even at 7 points
    EXPECT_LE(QFontMetrics(place->font()).horizontalAdvance(place->text()), place->contentsRect().width());
    EXPECT_TRUE(place->accessibleName().endsWith(whole)) << place->accessibleName().toStdString();

    // The list: its row cut by the view, its whole text the row's tooltip and accessible text.
    QTest::mouseClick(place, Qt::LeftButton);
    toolkit::ListBox* list = ui(window).Combo1();
    ASSERT_TRUE(list->isVisible());
    QListWidgetItem* row = list->item(kFixturePlaces);
    EXPECT_EQ(row->text(), whole);
    EXPECT_EQ(row->toolTip(), whole);
    EXPECT_EQ(row->data(Qt::AccessibleTextRole).toString(), whole);
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
    EXPECT_LE(list->visualItemRect(row).right(), list->viewport()->width());
    EXPECT_TRUE(list->item(0)->toolTip().isEmpty());  // a shipped place fits
    QTest::mouseClick(place, Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());

    // The wakeup panel's caption: on its own line, smaller, then cut, inside its label.
    ui(window).mWakeup()->trigger();
    toolkit::Label* caption = ui(window).Label1();
    ASSERT_TRUE(caption->isVisible());
    QString unbroken = whole;
    unbroken.replace(QLatin1Char(' '), QChar(0xA0));
    EXPECT_TRUE(caption->Caption().contains(unbroken));
    EXPECT_TRUE(toolkit::TextFitsLabel(caption)) << caption->text().toStdString();
    const QStringList lines = caption->text().split(QLatin1Char('\n'));
    const QStringList wholeLines = caption->Caption().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), wholeLines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        showsFitted(caption, wholeLines[i], lines[i], 9);
        EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(lines[i]), caption->contentsRect().width());
    }
    EXPECT_TRUE(caption->accessibleName().contains(unbroken));
    ui(window).mWakeup()->trigger();

    // Pinned: the row fits it as it fits every entry.
    Type(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(ui(window).Find<QAction>("mPin")->isChecked());
    EXPECT_EQ(place->Caption(), whole);
    showsFitted(place, whole, place->text(), 7);
    EXPECT_TRUE(place->accessibleName().endsWith(whole));
}
