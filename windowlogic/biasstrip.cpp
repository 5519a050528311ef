#include "biasstrip.h"

#include "words.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "timecalc/format.h"

namespace windowlogic {
namespace {

constexpr double kFirstTextLeft = 50;  // twips
constexpr double kLineGap = 100;       // twips from the end of a text to its line
constexpr double kSegmentGap = 200;    // twips from the end of a text to the next text

std::string Sign(bool negative) { return negative ? "-" : "+"; }

// Whole hours and minutes of a signed count of minutes, without the sign;
// a difference beyond a day keeps its hours ("25:00"), as the strip shows
// the whole difference.
std::string Magnitude(int minutes) {
    const long long magnitude = std::llabs(static_cast<long long>(minutes));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", magnitude / 60, magnitude % 60);
    return text;
}


}  // namespace

std::string SignedHours(int minutes) { return Sign(minutes < 0) + Magnitude(minutes); }

BiasStripTexts BiasStripTextsFor(std::string_view standardOffsetText, int zoneBias, int localBias,
                                 const Words& words) {
    const int standard =
        timecalc::StrictNumber<std::int16_t>(standardOffsetText).value_or(std::int16_t{0});
    // The sign follows the text itself, so "-0.4" (which rounds to 0) reads -00:00.
    const double standardAsNumber =
        timecalc::StrictNumber<double>(standardOffsetText).value_or(standard);
    BiasStripTexts texts;
    texts.standard = Fill(words.standardBias, {Sign(standardAsNumber < 0) + Magnitude(standard)});
    texts.current = Fill(words.currentBias, {SignedHours(zoneBias)});
    texts.local = Fill(words.localBias, {SignedHours(localBias + zoneBias)});
    return texts;
}

BiasStripLayout LayOutBiasStrip(const std::array<double, 3>& textWidths) {
    BiasStripLayout layout;
    double left = kFirstTextLeft;
    for (size_t segment = 0; segment < layout.textLeft.size(); ++segment) {
        layout.textLeft[segment] = left;
        const double end = left + textWidths[segment];
        if (segment < layout.lineX.size()) layout.lineX[segment] = end + kLineGap;
        left = end + kSegmentGap;
    }
    return layout;
}

}  // namespace windowlogic
