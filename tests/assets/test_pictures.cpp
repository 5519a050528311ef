// The pictures and the chime in assets/: sizes, colour counts, transparency,
// which way the globes face, the twice-size pictures beside the 1x ones and
// the large globe icons, and the sound's format and length.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/picture_edges.h"
#include "tests/support/test_paths.h"

namespace {

using testsupport::EdgesAtOddColumns;

std::filesystem::path AssetsDir() { return testsupport::SourceDir() / "assets"; }

QImage Load(const std::string& relative) {
    return QImage(QString::fromStdString((AssetsDir() / relative).string()));
}

int ColourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

bool IsGreen(QRgb c) { return qGreen(c) > qBlue(c) && qGreen(c) > qRed(c); }
bool IsBlue(QRgb c) { return qBlue(c) > qGreen(c) && qBlue(c) > qRed(c); }

TEST(Pictures, MapIsSixteenColoursWithANavySea) {
    const QImage map = Load("map.bmp");
    ASSERT_FALSE(map.isNull());
    EXPECT_EQ(map.size(), QSize(600, 329));
    EXPECT_LE(ColourCount(map), 16);
    EXPECT_EQ(map.pixel(310, 20) & RGB_MASK, qRgb(0, 0, 128) & RGB_MASK);  // the Barents Sea, 74 N 13.5 E
}

TEST(Pictures, TwiceSizeMapIsDrawnAtItsOwnPixelsInTheSameColours) {
    const QImage map = Load("map.bmp");
    const QImage twice = Load("map@2x.bmp");
    ASSERT_FALSE(twice.isNull());
    EXPECT_EQ(twice.size(), QSize(1200, 658));
    EXPECT_EQ(twice.colorTable(), map.colorTable());
    EXPECT_GT(EdgesAtOddColumns(twice), 1000);  // coasts at the fine pixels, not doubled
    // The same design pixels: the Barents Sea, a grid line, the strip's rule and a label cell.
    for (const QPoint at : {QPoint(310, 20), QPoint(25, 160), QPoint(300, 300), QPoint(290, 310)})
        EXPECT_EQ(twice.pixel(2 * at.x() + 1, 2 * at.y() + 1), map.pixel(at)) << at.x() << "," << at.y();
}

TEST(Pictures, TwentyFourGlobesFaceTheirMeridians) {
    for (int n = 189; n <= 212; ++n) {
        const QImage globe = Load("globes/" + std::to_string(n) + ".bmp");
        ASSERT_FALSE(globe.isNull()) << n;
        EXPECT_EQ(globe.size(), QSize(160, 120)) << n;
        EXPECT_LE(ColourCount(globe), 16) << n;
        EXPECT_EQ(globe.pixel(0, 0) & RGB_MASK, qRgb(0, 0, 0) & RGB_MASK) << n;  // space is black
    }
    // The centre of each globe shows 15 N on its meridian: West Africa on
    // 200 (0), Central America on 194 (90 W), the open Pacific on 212 (180).
    EXPECT_TRUE(IsGreen(Load("globes/200.bmp").pixel(80, 60)));
    EXPECT_TRUE(IsGreen(Load("globes/194.bmp").pixel(80, 60)));
    EXPECT_TRUE(IsBlue(Load("globes/212.bmp").pixel(80, 60)));
    for (int n = 189; n <= 212; ++n) {
        const std::string name = "globes/" + std::to_string(n);
        const QImage globe = Load(name + ".bmp");
        const QImage twice = Load(name + "@2x.bmp");
        ASSERT_FALSE(twice.isNull()) << n;
        EXPECT_EQ(twice.size(), QSize(320, 240)) << n;
        EXPECT_LE(ColourCount(twice), 16) << n;
        EXPECT_EQ(twice.pixel(0, 0), globe.pixel(0, 0)) << n;
    }
    EXPECT_TRUE(IsGreen(Load("globes/200@2x.bmp").pixel(160, 120)));
    EXPECT_TRUE(IsGreen(Load("globes/194@2x.bmp").pixel(160, 120)));
    EXPECT_TRUE(IsBlue(Load("globes/212@2x.bmp").pixel(160, 120)));
}

TEST(Pictures, IconsCursorAndArrowHaveTheirSizesAndTransparentSurrounds) {
    struct Case { const char* name; int size; };
    for (const Case& c : {Case{"globe32", 32}, Case{"globe16", 16}, Case{"alarm32", 32}, Case{"alarm16", 16},
                          Case{"globe32@2x", 64}, Case{"globe16@2x", 32}, Case{"alarm32@2x", 64},
                          Case{"alarm16@2x", 32}, Case{"globe64", 64}, Case{"globe128", 128}, Case{"globe256", 256}}) {
        const QImage icon = Load(std::string("icons/") + c.name + ".png");
        ASSERT_FALSE(icon.isNull()) << c.name;
        EXPECT_EQ(icon.size(), QSize(c.size, c.size)) << c.name;
        EXPECT_LE(ColourCount(icon), 16) << c.name;
        EXPECT_EQ(qAlpha(icon.pixel(0, c.size - 1)), 0) << c.name;
        EXPECT_EQ(qAlpha(icon.pixel(c.size / 2, c.size / 2)), 255) << c.name;
    }
    const QImage arrow = Load("icons/arrow.png");
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(arrow.size(), QSize(23, 14));
    EXPECT_EQ(qAlpha(arrow.pixel(0, 13)), 0);   // beside the point
    EXPECT_EQ(qAlpha(arrow.pixel(22, 13)), 0);
    EXPECT_EQ(qAlpha(arrow.pixel(11, 13)), 255);  // the point, at the bottom
    EXPECT_EQ(qAlpha(arrow.pixel(11, 2)), 255);
    const QImage hand = Load("icons/hand.png");
    ASSERT_FALSE(hand.isNull());
    EXPECT_EQ(hand.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(hand.pixel(12, 1)), 255);  // the hot spot is the finger tip
    EXPECT_EQ(qAlpha(hand.pixel(12, 0)), 0);
    EXPECT_EQ(qAlpha(hand.pixel(0, 0)), 0);
    // Twice the size: the arrow's point and the finger tip at twice their places.
    const QImage arrow2 = Load("icons/arrow@2x.png");
    ASSERT_FALSE(arrow2.isNull());
    EXPECT_EQ(arrow2.size(), QSize(46, 28));
    EXPECT_EQ(qAlpha(arrow2.pixel(0, 27)), 0);
    EXPECT_EQ(qAlpha(arrow2.pixel(23, 26)), 255);
    const QImage hand2 = Load("icons/hand@2x.png");
    ASSERT_FALSE(hand2.isNull());
    EXPECT_EQ(hand2.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(hand2.pixel(25, 2)), 255);  // the hot spot (12, 1) in device pixels
    EXPECT_EQ(qAlpha(hand2.pixel(25, 0)), 0);
}

TEST(Sound, AlarmIsTwoToThreeSecondsOfSixteenBitPcm) {
    std::ifstream input(AssetsDir() / "alarm.wav", std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(input), {}};
    ASSERT_GE(bytes.size(), 44u);
    auto u16 = [&](size_t at) { return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    ASSERT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0, dataBytes = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = u32(at + 4);
        if (id == "fmt " && at + 24 <= bytes.size()) {
            format = u16(at + 8);
            channels = u16(at + 10);
            rate = u32(at + 12);
            bits = u16(at + 22);
        } else if (id == "data") {
            dataBytes = size;
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(format, 1u);  // PCM
    EXPECT_EQ(bits, 16u);
    ASSERT_GT(channels * rate, 0u);
    const double seconds = static_cast<double>(dataBytes) / (channels * rate * 2);
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 3.0);
}

}  // namespace
