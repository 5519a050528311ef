/*
 * Builds a marker's tooltip by joining the list text, the weekday and time, and the GMT offset,
 * each part after a kPartSeparator.
 */
#include "markertooltip.h"

#include "biasstrip.h"
#include "shownmoment.h"

namespace windowlogic {

std::string MarkerTooltip(std::string_view listText, std::int64_t shown, int placeOffsetMinutes,
                          std::string_view hourMinutePattern) {
    std::string text(listText);
    text += kPartSeparator;
    text += WeekdayAndTime(shown, placeOffsetMinutes, hourMinutePattern);
    text += kPartSeparator;
    // SignedHours supplies the signed hours and minutes after "GMT", as in "GMT+09:00".
    text += "GMT" + SignedHours(placeOffsetMinutes);
    return text;
}

}  // namespace windowlogic
