// The chime built into the program, played when neither alarm.wav nor the
// desktop's alarm sound can be: it must be a well-formed wave file that is
// clearly heard and never clips.
#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "toolkit/sound.h"

namespace {

// Reads `size` bytes from `at` as a little-endian number, last byte first, shifting 8 bits each
// step: bytes 0x44 0xAC give 0xAC44; the uint8_t cast keeps a high byte from sign-extending into
// the result.
std::uint32_t Little(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

TEST(BuiltInChime, IsACompleteAudibleWaveFile) {
    const QByteArray wave = toolkit::BuiltInChimeWave();
    // The checks below read a header at fixed offsets up to byte 44, with the data chunk right
    // after the fmt chunk.
    ASSERT_GE(wave.size(), 44);
    EXPECT_EQ(wave.mid(0, 4), "RIFF");
    // The RIFF size counts everything after its own first 8 bytes.
    EXPECT_EQ(Little(wave, 4, 4), static_cast<std::uint32_t>(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(wave, 20, 2), 1U);   // PCM
    const std::uint32_t channels = Little(wave, 22, 2);
    const std::uint32_t rate = Little(wave, 24, 4);
    const std::uint32_t bits = Little(wave, 34, 2);
    EXPECT_EQ(channels, 1U);
    EXPECT_EQ(bits, 16U);
    EXPECT_EQ(Little(wave, 28, 4), rate * channels * bits / 8);
    EXPECT_EQ(Little(wave, 32, 2), channels * bits / 8);
    EXPECT_EQ(wave.mid(36, 4), "data");
    const std::uint32_t dataBytes = Little(wave, 40, 4);
    ASSERT_EQ(dataBytes, static_cast<std::uint32_t>(wave.size() - 44));

    // Mono 16-bit means 2 bytes a sample, so 88200 data bytes at 44100 Hz make 1 s.
    const double seconds = static_cast<double>(dataBytes) / (rate * 2);
    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 3.0);
    int peak = 0;
    for (int at = 44; at + 1 < wave.size(); at += 2) {
        // The int16_t cast turns the raw 16 bits into a signed sample, 0xFFFF into -1, so abs
        // gives its distance from silence.
        const auto sample = static_cast<std::int16_t>(Little(wave, at, 2));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    // A quarter of full scale is 8191; the peak must lie above it, and below 32767.
    EXPECT_GT(peak, 32767 / 4) << "too quiet to wake anyone";
    EXPECT_LT(peak, 32767) << "clips";
}

TEST(CanberraWavePlayer, EmptyPathPlaysNothing) {
    toolkit::CanberraWavePlayer player;
    EXPECT_EQ(player.PlayWave(QString(), true), toolkit::PlayOutcome::NoPath);
    EXPECT_EQ(player.PlayWave(QString(), false), toolkit::PlayOutcome::NoPath);
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
