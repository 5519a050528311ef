// The bias strip at the foot of the window: three signed offsets of the
// selected place (its standard offset from GMT, its present offset from GMT,
// and its difference from the host's clock), each as "+hh:mm" / "-hh:mm", laid
// out left to right with a separator line between segments.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "words.h"

namespace windowlogic {

// Sign and magnitude of an offset in minutes: "-" below 0, "+" otherwise, then
// whole hours and minutes, beyond a day too. SignedHours(0) == "+00:00",
// SignedHours(-210) == "-03:30", SignedHours(1500) == "+25:00",
// SignedHours(-1470) == "-24:30".
std::string SignedHours(int minutes);

struct BiasStripTexts {
    std::string standard;  // "Std. GMT Bias: -06:00 Hours"
    std::string current;   // "Current GMT Bias: -05:00 Hours"
    std::string local;     // "Local Time Bias: +00:00 Hours"
};

// The three texts for a place whose offset text (its record's field 5) is
// standardOffsetText (in the words of words.h), with the present offset zoneBias (minutes east of GMT)
// and the host's localBias (minutes, GMT = host time + localBias). The
// difference from the host is localBias + zoneBias. The standard value is the
// text as a 16-bit integer, its sign that of the text read as a number; a text
// that is not a number shows as +00:00.
// Example: "-360", zoneBias -300, localBias 300 give -06:00, -05:00, +00:00.
BiasStripTexts BiasStripTextsFor(std::string_view standardOffsetText, int zoneBias, int localBias,
                                 const Words& words);

// Where the segments go, in twips of the strip: each text's left edge (its top
// is kTextTop), and the x of the two separator lines, which run the strip's
// full inner height.
struct BiasStripLayout {
    static constexpr double kTextTop = 15;
    std::array<double, 3> textLeft{};
    std::array<double, 2> lineX{};
};

// Lays the segments out from the widths of the three texts (twips): the first
// text at 50; a line 100 twips past the end of a text; the next text 200 past it.
BiasStripLayout LayOutBiasStrip(const std::array<double, 3>& textWidths);

}  // namespace windowlogic
