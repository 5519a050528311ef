/*
 * Turns an event into iCalendar text, and makes the file's suggested name and UID. CalendarFile
 * checks that the start, the stamp and the end fall in years 1 to 9999, then writes each content
 * line with AppendLine, which folds only between pieces. EscapedText splits TEXT values into
 * escapes and whole UTF-8 characters. Times are split with floor division, so moments before 1970
 * still get a time of day in 0..86399.
 */
#include "calendarevent.h"

#include <vector>

#include "timecalc/instant.h"
#include "utf8.h"

namespace windowlogic {

namespace {

using timecalc::FloorDiv;
using timecalc::FloorMod;
using timecalc::kSecondsPerDay;
using timecalc::kSecondsPerMinute;

// The end is exclusive, so every accepted year has exactly four digits for AppendDigits.
constexpr std::int64_t kFirstSecond = timecalc::DaysFromCivil(1, 1, 1) * kSecondsPerDay;
constexpr std::int64_t kEndSecond = timecalc::DaysFromCivil(10000, 1, 1) * kSecondsPerDay;
constexpr int kMinutesPerDay = 24 * 60;
constexpr std::size_t kMostOctets = 75;  // of a line, its CRLF not counted
constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool HasDate(std::int64_t seconds) { return seconds >= kFirstSecond && seconds < kEndSecond; }

// Writes the lowest `width` decimal digits, zero-padded on the left: 7 with width 2 gives "07".
// Higher digits are dropped.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value /= 10) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    out += digits;
}

// "20270114T140000Z".
std::string UtcDateTime(std::int64_t gmtSeconds) {
    // Floor division makes -1 give the day before the epoch and second 86399, written as 235959.
    const timecalc::CivilDay day = timecalc::CivilFromDays(FloorDiv(gmtSeconds, kSecondsPerDay));
    const std::int64_t second = FloorMod(gmtSeconds, kSecondsPerDay);
    std::string text;
    AppendDigits(text, day.year, 4);
    AppendDigits(text, day.month, 2);
    AppendDigits(text, day.day, 2);
    text += 'T';
    AppendDigits(text, second / 3600, 2);
    AppendDigits(text, second / 60 % 60, 2);
    AppendDigits(text, second % 60, 2);
    text += 'Z';
    return text;
}

// A content line's value as the pieces a fold may fall between: whole UTF-8
// characters and whole escapes.
using Pieces = std::vector<std::string>;

Pieces EscapedText(std::string_view text) {
    Pieces pieces;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // This makes one two-byte piece, so a fold never splits the backslash from what it
        // escapes.
        if (c == '\\' || c == ';' || c == ',') {
            pieces.push_back({'\\', c});
            ++i;
        } else if (c == '\r' || c == '\n') {
            pieces.emplace_back("\\n");
            // A CR directly followed by LF is consumed together, so CRLF, a lone CR and a lone LF
            // each give exactly one "\n".
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
            ++i;  // no other control character is TEXT
        } else if (const std::size_t length = CharacterLength(text, i); length > 0) {
            pieces.emplace_back(text.substr(i, length));
            i += length;
        } else {
            pieces.emplace_back(kReplacement);
            ++i;
        }
    }
    return pieces;
}

// NAME:value, folded, with its CRLF.
void AppendLine(std::string& out, std::string_view name, const Pieces& value) {
    // The count starts with the name and its colon. A piece that would pass 75 octets starts a
    // continuation line, whose count restarts at 1 for the leading blank.
    std::size_t lineOctets = name.size() + 1;
    out += name;
    out += ':';
    for (const std::string& piece : value) {
        if (lineOctets + piece.size() > kMostOctets) {
            out += kCrLf;
            out += ' ';
            lineOctets = 1;
        }
        out += piece;
        lineOctets += piece.size();
    }
    out += kCrLf;
}

void AppendLine(std::string& out, std::string_view name, std::string_view plainValue) {
    Pieces pieces;
    for (const char c : plainValue) pieces.emplace_back(1, c);
    AppendLine(out, name, pieces);
}

}  // namespace

std::string CalendarFile(const CalendarEvent& event) {
    if (!HasDate(event.start) || !HasDate(event.stamp)) return {};
    // FloorMod drops the seconds even before 1970, so 14:00:59 becomes 14:00:00. The stamp keeps
    // its seconds.
    const std::int64_t start = event.start - FloorMod(event.start, kSecondsPerMinute);
    const std::int64_t end = start + timecalc::kSecondsPerHour;
    // A start late on 31 December 9999 passes the first check, but its end an hour later falls in
    // year 10000.
    if (!HasDate(end)) return {};
    std::string file;
    AppendLine(file, "BEGIN", "VCALENDAR");
    AppendLine(file, "VERSION", "2.0");
    AppendLine(file, "PRODID", EscapedText(kCalendarProductId));
    AppendLine(file, "CALSCALE", "GREGORIAN");
    AppendLine(file, "BEGIN", "VEVENT");
    AppendLine(file, "UID", EscapedText(event.uid));
    AppendLine(file, "DTSTAMP", UtcDateTime(event.stamp));
    AppendLine(file, "DTSTART", UtcDateTime(start));
    AppendLine(file, "DTEND", UtcDateTime(end));
    AppendLine(file, "SUMMARY", EscapedText(event.summary));
    AppendLine(file, "DESCRIPTION", EscapedText(event.description));
    AppendLine(file, "END", "VEVENT");
    AppendLine(file, "END", "VCALENDAR");
    return file;
}

std::string CalendarFileName(std::int64_t moment, int offsetMinutes, std::string_view namePattern) {
    // The offset must be under a day either way. The shifted local moment is checked again, since
    // a valid moment near either end can leave years 1 to 9999.
    if (!HasDate(moment) || offsetMinutes <= -kMinutesPerDay || offsetMinutes >= kMinutesPerDay) return {};
    const std::int64_t local = moment + kSecondsPerMinute * offsetMinutes;
    if (!HasDate(local)) return {};
    const timecalc::CivilDay day = timecalc::CivilFromDays(FloorDiv(local, kSecondsPerDay));
    const std::int64_t second = FloorMod(local, kSecondsPerDay);
    std::string stamp;
    AppendDigits(stamp, day.year, 4);
    stamp += '-';
    AppendDigits(stamp, day.month, 2);
    stamp += '-';
    AppendDigits(stamp, day.day, 2);
    stamp += ' ';
    AppendDigits(stamp, second / 3600, 2);
    stamp += '.';
    AppendDigits(stamp, second / 60 % 60, 2);
    std::string name;
    for (std::size_t i = 0; i < namePattern.size(); ++i) {
        // Each "%1" takes the stamp and its "1" is skipped. Any other "%", even a last one, is
        // copied as it is.
        if (namePattern.substr(i, 2) == "%1") {
            name += stamp;
            ++i;
        } else {
            name += namePattern[i] == '/' ? '-' : namePattern[i];
        }
    }
    return name;
}

std::string UuidText(const std::array<std::uint8_t, 16>& randomBytes) {
    std::array<std::uint8_t, 16> bytes = randomBytes;
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122's variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping of 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace windowlogic
