#include "words.h"

#include <utility>
#include <vector>

#include "utf8.h"

namespace windowlogic {

Words MakeWords(const Translate& translator) {
    // The member list of words.h, each filled here and only here: a member
    // left out is caught by the test that every word is translated. (A call
    // of `translate` with a count is a text with plural forms to lupdate.)
    const auto translate = [&translator](const char* context, const char* source, const char* disambiguation) {
        return translator(context, source, disambiguation, -1);
    };
    Words words;
    words.standardBias = translate("Words", "Std. GMT Bias: %1 Hours", nullptr);
    words.currentBias = translate("Words", "Current GMT Bias: %1 Hours", nullptr);
    words.localBias = translate("Words", "Local Time Bias: %1 Hours", nullptr);
    words.daylightTime = translate("Words", "Daylight Savings Time", nullptr);
    words.standardTime = translate("Words", "Standard Time", nullptr);
    words.wakeupWillOccur = translate("Words", "Wakeup Call will occur at:", nullptr);
    words.placeTime = translate("Words", "%1 time", nullptr);
    words.wakeupCall = translate("Words", "Wakeup Call", nullptr);
    // A counted text asks for its form with each count (the catalogues'
    // plural forms).
    words.minutesLate = [translate = translator](int n) { return translate("Words", "Wakeup Call %1 (%n minutes late)", nullptr, n); };
    words.missed = translate("Words", "Wakeup Call %1 missed", nullptr);
    words.alarmInPlace = translate("Words", "%1 in %2", nullptr);
    words.later = translate("Words", "in %1", nullptr);
    words.earlier = translate("Words", "%1 ago", nullptr);
    words.now = translate("Words", "now", nullptr);
    words.days = [translate = translator](int n) { return translate("Words", "%n d", nullptr, n); };
    words.hours = [translate = translator](int n) { return translate("Words", "%n h", nullptr, n); };
    words.minutes = [translate = translator](int n) { return translate("Words", "%n min", nullptr, n); };
    // The same source text as panelPlace's, told apart by its disambiguation.
    //: Two units of a span of time joined, in the shown moment's line: %1
    //: the larger ("1 d"), %2 the smaller ("2 h"), the whole in "in %1" or
    //: "%1 ago" ("in 1 d 2 h"). English sets them side by side; a language
    //: that joins them with a word puts it here ("%1 e %2").
    words.twoUnits = translate("Words", "%1 %2", "two units of a span");
    words.here = translate("Words", "here %1", nullptr);
    words.sunriseAndSunset = translate("Words", "Sunrise %1 · Sunset %2", nullptr);
    words.sunriseNoSunset = translate("Words", "Sunrise %1 · No sunset", nullptr);
    words.sunUpAllDay = translate("Words", "Sun up all day", nullptr);
    words.sunDownAllDay = translate("Words", "Sun down all day", nullptr);
    words.pinnedPlace = translate("Words", "Pinned place, %1, %2 %3, %4", nullptr);
    words.workingHours = translate("Words", "working hours", nullptr);
    words.offHours = translate("Words", "off hours", nullptr);
    words.night = translate("Words", "night", nullptr);
    words.invalidAlarmTime = translate("Words", "Invalid Alarm Time Specified", nullptr);
    words.tooManyPinned = [translate = translator](int n) {
        return translate("Words", "At most %n places can be pinned.", nullptr, n);
    };
    words.tooManyCities = [translate = translator](int n) {
        return translate("Words", "At most %n cities can be added.", nullptr, n);
    };
    words.noSharedHourNext = [translate = translator](int n) {
        return translate("Words", "No shared working hour in the next %n days: %1 shares the fewest.", nullptr, n);
    };
    words.noSharedHourPrevious = [translate = translator](int n) {
        return translate("Words", "No shared working hour in the previous %n days: %1 shares the fewest.", nullptr, n);
    };
    // The line's parts: %1 the list text, %2 the weekday, %3 the day, %4 the
    // month, %5 the year, %6 the time, %7 the offset ("+09:00").
    words.copiedTimesLine = translate("Words", "%1: %2 %3 %4 %5, %6 (GMT%7)", nullptr);
    words.meeting = translate("Words", "Meeting", nullptr);
    words.calendarNotSaved = translate("Words", "The calendar event could not be saved: %1.", nullptr);
    words.panelPlace = translate("Words", "%1 %2", nullptr);
    words.panelPinnedPlace = translate("Words", "%1 %2, %3", nullptr);
    return words;
}

std::string Untranslated(const char*, const char* source, const char*, int count) {
    std::string text(source);
    if (count < 0) return text;
    const std::string number = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

namespace {

// Characters after which a line may break inside a word: hyphens, dashes
// and the slash.
bool BreaksAfter(char32_t c) { return c == U'-' || c == U'/' || (c >= 0x2010 && c <= 0x2014); }

// Characters of the CJK scripts (with their punctuation, kana, hangul and
// full-width forms), between which a line may break anywhere.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

std::string Unbroken(std::string_view text) {
    constexpr char kNoBreakSpace[] = "\xC2\xA0";
    constexpr char kWordJoiner[] = "\xE2\x81\xA0";
    std::string kept;
    kept.reserve(text.size() + 8);
    // Each character read once: the one at hand, and the next one after it.
    std::pair<char32_t, std::size_t> character{};
    if (!text.empty()) character = CodePointAt(text, 0);
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = character;
        if (point == U' ') {
            kept += kNoBreakSpace;
        } else {
            kept.append(text.substr(at, length));
        }
        at += length;
        if (at >= text.size()) break;
        character = CodePointAt(text, at);
        const char32_t next = character.first;
        if (point != U' ' && next != U' ' && (BreaksAfter(point) || (IsCjk(point) && IsCjk(next)))) kept += kWordJoiner;
    }
    return kept;
}

}  // namespace windowlogic
