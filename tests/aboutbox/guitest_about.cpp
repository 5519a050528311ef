// The About box as a window: its texts, its fixed size, its place over the
// owner, and the globe it paints tick by tick from 211; and how it makes room
// for texts longer than their places.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <ostream>

#include "aboutbox/about.h"
#include "tests/support/gui_wait.h"
#include "toolkit/controls.h"

using aboutbox::About;

namespace {

QString LabelText(const About& about, const char* name) {
    const auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// The box with its timer stopped, so that each tick is the test's own.
std::unique_ptr<About> QuietAbout(QWidget* owner = nullptr) {
    auto about = std::make_unique<About>(owner);
    about->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    return about;
}

// Whether the box shows globe bitmap `number` where it paints the globe:
// its top-left corner at (-10, 3) pixels, so box pixel (x, y) is bitmap pixel
// (x + 10, y - 3). Checked left of the version line and above the lower lines.
bool ShowsGlobe(About& about, int number) {
    const QImage shown = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage globe = QImage(QStringLiteral(":/globes/%1.bmp").arg(number)).convertToFormat(QImage::Format_RGB32);
    if (globe.isNull()) return false;
    for (int y = 3; y < 123; ++y) {
        for (int x = 0; x < 140; ++x) {
            if (shown.pixel(x, y) != globe.pixel(x + 10, y - 3)) return false;
        }
    }
    return true;
}

}  // namespace

TEST(About, CaptionVersionAndTitle) {
    auto about = QuietAbout();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Varnelo"));
    EXPECT_EQ(About::Get_Version(), QStringLiteral("1.0.13"));
    EXPECT_EQ(LabelText(*about, "Label3_2"), QStringLiteral("Version:  1.0.13"));
    EXPECT_EQ(LabelText(*about, "Label1"), QStringLiteral("Varnelo"));
}

// The three lines say true things: the licence, where the help page is on
// this machine, and how to report a problem with the package. Nothing
// invented: no addresses of any kind. Each line shows whole.
TEST(About, ContactLinesTellTheLicenceTheHelpPageAndHowToReportAProblem) {
    auto about = QuietAbout();
    EXPECT_EQ(LabelText(*about, "Label3_3"), QStringLiteral("Licence: GNU GPL 3 or later"));
    EXPECT_EQ(LabelText(*about, "Label3_1"),
              QStringLiteral("Help: ") + QDir(QCoreApplication::applicationDirPath()).filePath("Pellicor.html"));
    EXPECT_EQ(LabelText(*about, "Label3_0"), QStringLiteral("Report problems: reportbug varnelo"));
    for (const char* name : {"Label3_0", "Label3_1", "Label3_3"}) {
        const QString text = LabelText(*about, name);
        for (const char* invented : {"@", "http", "www.", "Tel", "Street"})
            EXPECT_FALSE(text.contains(QLatin1String(invented), Qt::CaseInsensitive)) << name;
        const auto* label = about->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(text), label->width()) << name;
        EXPECT_LE(label->heightForWidth(label->width()), std::max(label->height(), QFontMetrics(label->font()).height()))
            << name;
    }
}

TEST(About, FixedSizeDialogWithoutMinimiseOrMaximise) {
    auto about = QuietAbout();
    EXPECT_EQ(about->size(), QSize(410, 221));  // 6150 x 3315 twips
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(About, FirstTickPaints211AndThe24thPaints211Again) {
    auto about = QuietAbout();
    about->show();
    EXPECT_EQ(about->PaintedGlobe(), 0);

    about->Timer1_Timer();
    EXPECT_EQ(about->PaintedGlobe(), 211);
    EXPECT_TRUE(ShowsGlobe(*about, 211));

    about->Timer1_Timer();
    EXPECT_EQ(about->PaintedGlobe(), 210);
    EXPECT_TRUE(ShowsGlobe(*about, 210));

    for (int tick = 3; tick <= 23; ++tick) about->Timer1_Timer();
    EXPECT_EQ(about->PaintedGlobe(), 189);
    EXPECT_TRUE(ShowsGlobe(*about, 189));

    about->Timer1_Timer();  // the 24th
    EXPECT_EQ(about->PaintedGlobe(), 211);
    EXPECT_TRUE(ShowsGlobe(*about, 211));
}

TEST(About, ReopenedBoxStartsAgainAt211) {
    {
        auto first = QuietAbout();
        first->show();
        for (int tick = 0; tick < 5; ++tick) first->Timer1_Timer();
        EXPECT_EQ(first->PaintedGlobe(), 207);
        first->close();
    }
    auto second = QuietAbout();
    second->show();
    second->Timer1_Timer();
    EXPECT_EQ(second->PaintedGlobe(), 211);
}

TEST(About, TimerTurnsTheGlobeByItself) {
    About about;
    about.show();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return about.PaintedGlobe() != 0 && about.PaintedGlobe() <= 209; }));
}

TEST(About, CentredOverItsOwner) {
    QWidget owner;
    owner.setGeometry(200, 150, 604, 406);
    owner.show();
    auto about = QuietAbout(&owner);
    about->show();
    const QPoint ownerCentre = owner.frameGeometry().center();
    const QPoint aboutCentre = about->frameGeometry().center();
    EXPECT_LE((ownerCentre - aboutCentre).manhattanLength(), 4)
        << "owner centre " << ownerCentre.x() << "," << ownerCentre.y() << " box centre " << aboutCentre.x() << ","
        << aboutCentre.y();
    EXPECT_EQ(about->parentWidget(), &owner);
}

namespace {

// A catalogue that gives the About box's texts of its table and leaves the
// others as they are.
class LongTexts : public QTranslator {
public:
    explicit LongTexts(std::map<QString, QString> texts) : texts_(std::move(texts)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const auto found = texts_.find(QString::fromUtf8(source));
        return QLatin1String(context) == QLatin1String("About") && found != texts_.end() ? found->second : QString();
    }

private:
    std::map<QString, QString> texts_;
};

// Where a line draws its text, in the box's pixels.
QRect DrawnText(const QLabel* label) {
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text())
        .translated(label->pos());
}

struct LongTextCase {
    const char* what;
    std::map<QString, QString> texts;
    bool wider;   // than the box in English, 410 pixels; else as wide
    bool taller;  // than the box in English, 221 pixels; else as tall
};

void PrintTo(const LongTextCase& longTexts, std::ostream* out) { *out << longTexts.what; }

class AboutLongTexts : public ::testing::TestWithParam<LongTextCase> {};

}  // namespace

// Every line whole, inside the box, clear of the globe and of the others,
// whatever the length of its text; the box keeps its size while they fit.
TEST_P(AboutLongTexts, EveryLineShowsWhole) {
    const LongTextCase& longTexts = GetParam();
    LongTexts catalogue(longTexts.texts);
    QCoreApplication::installTranslator(&catalogue);
    auto about = QuietAbout();
    QCoreApplication::removeTranslator(&catalogue);
    about->show();

    if (longTexts.wider) EXPECT_GT(about->width(), 410);
    else EXPECT_EQ(about->width(), 410);
    if (longTexts.taller) EXPECT_GT(about->height(), 221);
    else EXPECT_EQ(about->height(), 221);
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    const QList<QLabel*> lines = about->findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 5);
    // The long texts are in use: each line starts with its text up to "%1".
    for (const auto& [source, text] : longTexts.texts) {
        const qsizetype argument = text.indexOf(QStringLiteral("%1"));
        const QString start = text.left(std::min<qsizetype>(20, argument < 0 ? text.size() : argument));
        const bool shown =
            std::any_of(lines.begin(), lines.end(), [&](const QLabel* line) { return line->text().startsWith(start); });
        EXPECT_TRUE(shown) << source.toStdString();
    }
    const QRect globe(-10, 3, 160, 120);
    for (const QLabel* line : lines) {
        const std::string name = line->objectName().toStdString() + " \"" + line->text().toStdString() + "\"";
        EXPECT_TRUE(toolkit::TextFitsLabel(line)) << name;
        EXPECT_TRUE(about->rect().contains(DrawnText(line))) << name;
        EXPECT_FALSE(DrawnText(line).intersects(globe)) << name;
        for (const QLabel* other : lines)
            if (other != line)
                EXPECT_FALSE(DrawnText(line).intersects(DrawnText(other)))
                    << name << " over " << other->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AboutLongTexts,
    ::testing::Values(
        // Wider than its place, narrower than the box: grows left, one line.
        LongTextCase{"ReportLineGrowsLeft",
                     {{"Report problems: reportbug varnelo",
                       QStringLiteral("Signaler un problème du programme : reportbug varnelo")}},
                     false, false},
        // Wider than the box: wraps, and the lines under it move down.
        LongTextCase{"LicenceWrapsAndPushesTheLinesDown",
                     {{"Licence: GNU GPL 3 or later",
                       QStringLiteral("Licence : GNU General Public License, version 3 de la licence ou "
                                      "(à votre choix) toute version ultérieure publiée par la FSF")}},
                     false, true},
        LongTextCase{"EveryLowerLineWraps",
                     {{"Licence: GNU GPL 3 or later", QString(QStringLiteral("Lizenz GPL ")).repeated(8)},
                      {"Help: %1", QStringLiteral("Die Hilfeseite dieses Programms liegt hier: %1").repeated(2)},
                      {"Report problems: reportbug varnelo",
                       QStringLiteral("Probleme melden Sie bitte mit reportbug varnelo ").repeated(2)}},
                     false, true},
        // Beside the globe: wraps in its place, clear of the globe.
        LongTextCase{"VersionLineWrapsBesideTheGlobe",
                     {{"Version:  %1",
                       QStringLiteral("Version du programme publiée sous ce numéro pour cette édition : %1")}},
                     false, false},
        // Japanese breaks between its characters.
        LongTextCase{"JapaneseWraps",
                     {{"Licence: GNU GPL 3 or later",
                       QStringLiteral("ライセンス：GNU一般公衆利用許諾書の第3版、またはそれ以降の版のいずれかを選択できます")}},
                     false, true},
        // One word wider than the box: the box widens.
        LongTextCase{"WordWiderThanTheBoxWidensIt",
                     {{"Help: %1", QStringLiteral("Hilfe:") + QStringLiteral("Hilfeseite").repeated(8) +
                                       QStringLiteral("%1")}},
                     true, true}),
    [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.what); });
