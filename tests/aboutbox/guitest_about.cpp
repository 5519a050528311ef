// The About box as a window: its texts, its fixed size, its place over the
// owner, and the globe it paints tick by tick from 211.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "aboutbox/about.h"
#include "tests/support/gui_wait.h"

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
