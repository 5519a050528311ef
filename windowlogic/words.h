// The words the window's plain logic puts into the texts it makes (the strip,
// the daylight label, the wakeup panel's caption and notice, the shown
// moment's line, the sun's times, the pinned places). Each is written once,
// in words.cpp, as its English source text at a call of a Translate function
// that fills its member: main.cpp hands in the translation of the user's
// language, tests the English. The logic stays free of any translation
// system. Patterns take their parts as %1, %2, … in the order given; a word
// used with a number has a form for each count (Counted).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "fill.h"

namespace windowlogic {

// The translation of one English source text in a context (a group of
// texts); `disambiguation` tells apart two uses of the same text (nullptr:
// none); `count` >= 0 picks the form for that count and puts it for "%n";
// -1 for a text without a count. The English one (Untranslated) gives the
// source text back, with "%n" replaced by the count.
using Translate = std::function<std::string(const char* context, const char* source, const char* disambiguation,
                                            int count)>;

// A text with a count: the form for that count, "%n" replaced by it.
using Counted = std::function<std::string(int count)>;

struct Words {
    // The bias strip: "Std. GMT Bias: -06:00 Hours".
    std::string standardBias;
    std::string currentBias;
    std::string localBias;
    // DSTlabel.
    std::string daylightTime;
    std::string standardTime;
    // The wakeup panel's caption, two lines: "Wakeup Call will occur at:" and
    // "Osaka (Japan) time".
    std::string wakeupWillOccur;
    std::string placeTime;
    // The notice of a ring: title and body.
    std::string wakeupCall;
    Counted minutesLate;  // "Wakeup Call 07:00 am (4 minutes late)", "(1 minute late)"
    std::string missed;
    std::string alarmInPlace;
    // The shown moment's line: "in 3 h 23 min · here Monday 06:00 pm"; two
    // units of a span joined by `twoUnits` ("%1 %2" in English, "%1 e %2"
    // in Brazilian Portuguese: "daqui a 1 dia e 1 hora").
    std::string later;
    std::string earlier;
    std::string now;
    Counted days;
    Counted hours;
    Counted minutes;
    std::string twoUnits;
    std::string here;
    // The sun's times.
    std::string sunriseAndSunset;
    std::string sunriseNoSunset;
    std::string sunUpAllDay;
    std::string sunDownAllDay;
    // The pinned places: an entry's accessible name, and the three bands.
    std::string pinnedPlace;
    std::string workingHours;
    std::string offHours;
    std::string night;
    // The messages: a time that does not read as one, a pin past the most,
    // no shared hour forwards or backwards ("%n" the days searched, "%1" the
    // place that shares the fewest).
    std::string invalidAlarmTime;
    Counted tooManyPinned;
    Counted noSharedHourNext;
    Counted noSharedHourPrevious;
    // An added city past the most: "At most 50 cities can be added."
    Counted tooManyCities;
    // Copy the Times: a line per place, its parts as copiedtimes.h's
    // kCopiedTimesLine ("%1: %2 %3 %4 %5, %6 (GMT%7)"); the calendar event's
    // title; and the message of an event that could not be saved ("%1" the
    // system's reason).
    std::string copiedTimesLine;
    std::string meeting;
    std::string calendarNotSaved;
    // The status icon's lines: the selected place ("Tokyo 23:00": %1 the
    // name, %2 the time) and a pinned place ("Chicago 08:00, working hours":
    // %3 the band).
    std::string panelPlace;
    std::string panelPinnedPlace;
};

// The words in the language `translate` gives.
Words MakeWords(const Translate& translate);

// The English source texts themselves, "%n" replaced by the count.
std::string Untranslated(const char* context, const char* source, const char* disambiguation, int count);

// A text kept on one line where a caption wraps: its spaces made no-break
// spaces (U+00A0), so a place's name is never broken from its country:
// Unbroken("Pago Pago (American Samoa)") == "Pago\u00A0Pago\u00A0(American\u00A0Samoa)";
// and a word joiner (U+2060, which shows nothing) put after a hyphen, a dash
// or a slash and between the characters of the CJK scripts, the other places
// where a line may break: "Nordrhein-\u2060Westfalen", "\u5927\u2060\u962A".
std::string Unbroken(std::string_view text);

}  // namespace windowlogic
