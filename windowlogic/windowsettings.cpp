/*
 * Turns stored setting texts into start-up values. Each reader maps an absent text, an unparsable
 * one and an out-of-range number to its own fallback. CheckPlacement then moves a window whose
 * whole frame overruns the screen back to the origin.
 */
#include "windowsettings.h"

#include <cmath>
#include <cstdint>

#include "formatchoice.h"
#include "timecalc/format.h"

namespace windowlogic {

double StoredEdge(const std::optional<std::string>& stored, double centred, double design) {
    if (!stored) return centred;
    const std::optional<float> edge = timecalc::StrictNumber<float>(*stored);
    // An unusable text falls back to the design position, not the centred one that only an absent
    // text gets.
    if (!edge || !std::isfinite(*edge) || std::fabs(*edge) > kEdgeLimitTwips) return design;
    return *edge;
}

Placement CheckPlacement(Placement window, double width, double height, const FrameExtents& frame,
                         double screenWidth, double screenHeight) {
    const double outerWidth = frame.left + width + frame.right;
    const double outerHeight = frame.top + height + frame.bottom;
    // Either overrun resets both coordinates, so a window off only the right edge also loses its
    // top.
    if (window.left + outerWidth > screenWidth) window = Placement{0, 0};
    if (window.top + outerHeight > screenHeight) window = Placement{0, 0};
    return window;
}

int StoredListPosition(const std::optional<std::string>& stored) {
    if (!stored) return 0;
    const std::optional<std::int16_t> position = timecalc::StrictNumber<std::int16_t>(*stored);
    return position ? *position : -1;
}

int StoredFormatIndex(const std::optional<std::string>& stored) {
    if (!stored) return kDefaultFormat;
    const std::optional<std::int16_t> index = timecalc::StrictNumber<std::int16_t>(*stored);
    // A text that is no number picks item 0, while a number outside the formats falls back as if
    // absent.
    if (!index) return 0;
    if (*index < 0 || *index >= kFormatCount) return kDefaultFormat;
    return *index;
}

bool StoredDayNight(const std::optional<std::string>& stored) { return stored == "1"; }

bool StoredPanel(const std::optional<std::string>& stored) { return stored == "1"; }

}  // namespace windowlogic
