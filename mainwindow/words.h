// The words the window's plain logic puts into the texts it makes (the strip,
// the daylight label, the wakeup panel's caption and notice, the shown
// moment's line, the sun's times). They are the program's English source
// texts until the window, at start, fills the table with their translations
// in the desktop's language; the logic stays free of any translation system.
// Patterns take their parts as %1, %2, … in the order given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace mainwindow {

struct Words {
    // The bias strip: "Std. GMT Bias: -06:00 Hours".
    std::string standardBias = "Std. GMT Bias: %1 Hours";
    std::string currentBias = "Current GMT Bias: %1 Hours";
    std::string localBias = "Local Time Bias: %1 Hours";
    // DSTlabel.
    std::string daylightTime = "Daylight Savings Time";
    std::string standardTime = "Standard Time";
    // The wakeup panel's caption, two lines: "Wakeup Call will occur at:" and
    // "Osaka (Japan) time".
    std::string wakeupWillOccur = "Wakeup Call will occur at:";
    std::string placeTime = "%1 time";
    // The notice of a ring: title and body.
    std::string wakeupCall = "Wakeup Call";
    std::string oneMinuteLate = "Wakeup Call %1 (1 minute late)";
    std::string minutesLate = "Wakeup Call %1 (%2 minutes late)";
    std::string missed = "Wakeup Call %1 missed";
    std::string alarmInPlace = "%1 in %2";
    // The shown moment's line: "in 3 h 23 min · here Monday 06:00 pm".
    std::string later = "in %1";
    std::string earlier = "%1 ago";
    std::string now = "now";
    std::string days = "%1 d";
    std::string hours = "%1 h";
    std::string minutes = "%1 min";
    std::string here = "here %1";
    // The sun's times.
    std::string sunriseAndSunset = "Sunrise %1 \xC2\xB7 Sunset %2";
    std::string sunriseNoSunset = "Sunrise %1 \xC2\xB7 No sunset";
    std::string sunUpAllDay = "Sun up all day";
    std::string sunDownAllDay = "Sun down all day";

    bool operator==(const Words&) const = default;
};

// The words in use; the English source texts until SetWords.
const Words& CurrentWords();
void SetWords(Words words);

// A pattern with its parts: Fill("%1 in %2", {"07:00 am", "Osaka"}) ==
// "07:00 am in Osaka". A %n without a part, or any other %, stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace mainwindow
