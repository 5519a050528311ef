/*
 * Maps each format-menu index to its clock and alarm patterns; any other index gives nothing.
 */
#include "formatchoice.h"

namespace windowlogic {

std::optional<FormatChoice> FormatChoiceOf(int index) {
    switch (index) {
        case 0: return FormatChoice{"General Date", "hh:mm am/pm"};
        case 1: return FormatChoice{"dddd:  hh:mm am/pm", "hh:mm am/pm"};
        case 2: return FormatChoice{"dddd:  hh:mm", "hh:mm"};
        default: return std::nullopt;
    }
}

}  // namespace windowlogic
