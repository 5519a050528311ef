// The calendar event's file: its lines, escaping and folding as RFC 5545
// writes them, its times in UTC, and the name the save dialog offers, on the
// selected place's clock as the C library reads it with TZ set.
// check_calendarevent.py reads the same files with python3-icalendar.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/tz_reference.h"
#include "windowlogic/calendarevent.h"

namespace {

using testsupport::CLocalTime;
using testsupport::GmtSeconds;
using testsupport::ScopedTz;
using windowlogic::CalendarEvent;
using windowlogic::CalendarFile;
using windowlogic::CalendarFileName;
using windowlogic::kCalendarFileName;
using windowlogic::UuidText;

CalendarEvent Event(std::string summary = "Meeting", std::string description = "") {
    return {GmtSeconds(2027, 1, 14, 14, 0), GmtSeconds(2026, 12, 13, 18, 5, 30), "a-uid", std::move(summary),
            std::move(description)};
}

std::vector<std::string> PhysicalLines(const std::string& file) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = file.find("\r\n", from)) != std::string::npos; from = at + 2) {
        lines.push_back(file.substr(from, at - from));
    }
    EXPECT_EQ(from, file.size()) << "the file ends in CRLF";
    return lines;
}

// The content lines, unfolded as a reader unfolds them.
std::vector<std::string> ContentLines(const std::string& file) {
    std::vector<std::string> lines;
    for (const std::string& line : PhysicalLines(file)) {
        if (!line.empty() && line[0] == ' ') {
            EXPECT_FALSE(lines.empty());
            if (!lines.empty()) lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string ValueOf(const std::string& file, const std::string& name) {
    for (const std::string& line : ContentLines(file)) {
        if (line.starts_with(name + ":")) return line.substr(name.size() + 1);
    }
    ADD_FAILURE() << "no " << name;
    return {};
}

// Whether the bytes are whole UTF-8 characters, by their lead bytes alone:
// a line cut inside a character starts or ends with a piece of one.
bool WholeCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

TEST(CalendarFile, OneEventAnHourLongInUtc) {
    const CalendarEvent event{GmtSeconds(2027, 1, 14, 14, 0, 59), GmtSeconds(2026, 12, 13, 18, 5, 30),
                              "2f1c5e0a-8b3d-4c7e-9a61-0d5b7e3f9c24", "Meeting",
                              "Tokyo (Japan): Thursday 14 January 2027, 23:00 (GMT+09:00)\n"};
    EXPECT_EQ(CalendarFile(event),
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//Varnelo//Varnelo//EN\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:2f1c5e0a-8b3d-4c7e-9a61-0d5b7e3f9c24\r\n"
              "DTSTAMP:20261213T180530Z\r\n"
              "DTSTART:20270114T140000Z\r\n"
              "DTEND:20270114T150000Z\r\n"
              "SUMMARY:Meeting\r\n"
              "DESCRIPTION:Tokyo (Japan): Thursday 14 January 2027\\, 23:00 (GMT+09:00)\\n\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
}

TEST(CalendarFile, TextIsEscaped) {
    struct Case {
        std::string text;
        std::string value;
    };
    const Case cases[] = {
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\ntwo\r\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {"\\n is no line end", "\\\\n is no line end"},
        {"tab\tkept, bell\x07 and delete\x7F dropped", "tab\tkept\\, bell and delete dropped"},
        {"Zürich (Schweiz); 東京", "Zürich (Schweiz)\\; 東京"},
        // Bytes that are no UTF-8, each made U+FFFD: a stray continuation, a
        // character cut short, an overlong "/", a surrogate.
        {"a\x80z", "a\xEF\xBF\xBDz"},
        {"\xE6\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string file = CalendarFile(Event(c.text, c.text));
        EXPECT_EQ(ValueOf(file, "SUMMARY"), c.value) << c.text;
        EXPECT_EQ(ValueOf(file, "DESCRIPTION"), c.value) << c.text;
    }
}

// A long description of Japanese places, shifted an octet at a time across
// the 75th: every line holds at most 75 octets, its fold blank included, of
// whole characters, and unfolds to the escaped text.
TEST(CalendarFile, LongLinesFoldBetweenCharacters) {
    const std::string places =
        "東京 (日本): 2027年1月14日 木曜日, 23:00 (GMT+09:00)\n"
        "大阪 (日本); ホノルル (アメリカ合衆国): 2027年1月14日 木曜日, 04:00 (GMT-10:00)\n";
    for (int pad = 0; pad < 4; ++pad) {
        const std::string description = std::string(static_cast<std::size_t>(pad), 'x') + places;
        const std::string file = CalendarFile(Event("Meeting", description));
        for (const std::string& line : PhysicalLines(file)) {
            EXPECT_LE(line.size(), 75u) << pad << ": " << line;
            EXPECT_TRUE(WholeCharacters(line)) << pad << ": " << line;
            EXPECT_FALSE(line.ends_with("\\")) << pad << ": an escape cut: " << line;
        }
        std::string escaped = description;
        for (std::size_t at = 0; (at = escaped.find_first_of(",;\n", at)) != std::string::npos; at += 2) {
            escaped.replace(at, 1, escaped[at] == '\n' ? "\\n" : std::string{'\\', escaped[at]});
        }
        EXPECT_EQ(ValueOf(file, "DESCRIPTION"), escaped) << pad;
    }
}

TEST(CalendarFile, FoldsAtTheLastWholeCharacterBefore75Octets) {
    // "SUMMARY:" and 66 octets of ASCII leave 1 octet on the first line: too
    // few for 東 (3 octets), which opens the next line after its blank.
    const std::string summary = std::string(66, 'a') + "東京" + std::string(72, 'b') + ",c";
    EXPECT_NE(CalendarFile(Event(summary)).find("\r\nSUMMARY:" + std::string(66, 'a') + "\r\n 東京" +
                                                std::string(68, 'b') + "\r\n " + std::string(4, 'b') + "\\,c\r\n"),
              std::string::npos);
    // A line of exactly 75 octets is not folded; one more octet is.
    EXPECT_NE(CalendarFile(Event(std::string(67, 's'))).find("SUMMARY:" + std::string(67, 's') + "\r\nDESCRIPTION"),
              std::string::npos);
    EXPECT_NE(CalendarFile(Event(std::string(68, 's'))).find("SUMMARY:" + std::string(67, 's') + "\r\n s\r\n"),
              std::string::npos);
    // An escape at the 75th octet moves to the next line whole.
    EXPECT_NE(CalendarFile(Event(std::string(66, 's') + ";")).find("SUMMARY:" + std::string(66, 's') + "\r\n \\;\r\n"),
              std::string::npos);
}

// The event is an hour of GMT from the start's minute, whatever the clocks of
// the place do in that hour; the offered name is the selected place's clock,
// as the C library reads it with TZ set.
TEST(CalendarFile, UtcTimesAndTheNameOnThePlacesClockAcrossChangesOfOffset) {
    struct Case {
        const char* tz;
        std::int64_t start;
        const char* dtstart;
        const char* dtend;
    };
    const Case cases[] = {
        // New York skips 02:00-02:59 EST on 14 March 2027 ...
        {"America/New_York", GmtSeconds(2027, 3, 14, 6, 30, 45), "20270314T063000Z", "20270314T073000Z"},
        {"America/New_York", GmtSeconds(2027, 3, 14, 7, 0), "20270314T070000Z", "20270314T080000Z"},
        // ... and shows 01:00-01:59 twice on 7 November: both 01:30s.
        {"America/New_York", GmtSeconds(2027, 11, 7, 5, 30), "20271107T053000Z", "20271107T063000Z"},
        {"America/New_York", GmtSeconds(2027, 11, 7, 6, 30), "20271107T063000Z", "20271107T073000Z"},
        // Lord Howe moves half an hour; Kiritimati's new year is Honolulu's old one.
        {"Australia/Lord_Howe", GmtSeconds(2027, 10, 2, 15, 29), "20271002T152900Z", "20271002T162900Z"},
        {"Pacific/Kiritimati", GmtSeconds(2026, 12, 31, 10, 0), "20261231T100000Z", "20261231T110000Z"},
        {"Pacific/Honolulu", GmtSeconds(2027, 1, 1, 9, 59, 59), "20270101T095900Z", "20270101T105900Z"},
        // The last hour of a year in UTC.
        {"UTC", GmtSeconds(2027, 12, 31, 23, 30), "20271231T233000Z", "20280101T003000Z"},
    };
    for (const Case& c : cases) {
        const std::string file = CalendarFile({c.start, GmtSeconds(2026, 12, 13), "u", "Meeting", ""});
        EXPECT_EQ(ValueOf(file, "DTSTART"), c.dtstart) << c.tz;
        EXPECT_EQ(ValueOf(file, "DTEND"), c.dtend) << c.tz;

        ScopedTz tz(c.tz);
        const std::tm local = CLocalTime(c.start);
        char expected[64];
        std::strftime(expected, sizeof expected, "%Y-%m-%d %H.%M meeting.ics", &local);
        EXPECT_EQ(CalendarFileName(c.start, static_cast<int>(local.tm_gmtoff / 60), kCalendarFileName), expected)
            << c.tz << " " << c.start;
    }
}

TEST(CalendarFileName, PatternsAndMomentsWithoutADate) {
    const std::int64_t moment = GmtSeconds(2027, 1, 14, 14, 0);
    EXPECT_EQ(CalendarFileName(moment, 540, "Besprechung %1.ics"), "Besprechung 2027-01-14 23.00.ics");
    EXPECT_EQ(CalendarFileName(moment, -210, "../%1/%2.ics"), "..-2027-01-14 10.30-%2.ics");
    EXPECT_EQ(CalendarFileName(GmtSeconds(9999, 12, 31, 20, 0), 540, kCalendarFileName), "");
    EXPECT_EQ(CalendarFileName(INT64_MIN, 0, kCalendarFileName), "");
    EXPECT_EQ(CalendarFileName(moment, INT32_MAX, kCalendarFileName), "");
}

TEST(CalendarFile, MomentsWithoutADateGiveNoFile) {
    CalendarEvent event = Event();
    event.start = GmtSeconds(9999, 12, 31, 23, 0);  // ends in the year 10000
    EXPECT_EQ(CalendarFile(event), "");
    event.start = INT64_MAX;
    EXPECT_EQ(CalendarFile(event), "");
    event = Event();
    event.stamp = INT64_MIN;
    EXPECT_EQ(CalendarFile(event), "");
    event.stamp = GmtSeconds(1, 1, 1);
    EXPECT_NE(CalendarFile(event).find("DTSTAMP:00010101T000000Z\r\n"), std::string::npos);
}

TEST(UuidText, VersionAndVariantBitsAreSetTheRestAreTheBytes) {
    std::array<std::uint8_t, 16> bytes{};
    EXPECT_EQ(UuidText(bytes), "00000000-0000-4000-8000-000000000000");
    bytes.fill(0xFF);
    EXPECT_EQ(UuidText(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    bytes = {0x2f, 0x1c, 0x5e, 0x0a, 0x8b, 0x3d, 0xfc, 0x7e, 0x1a, 0x61, 0x0d, 0x5b, 0x7e, 0x3f, 0x9c, 0x24};
    EXPECT_EQ(UuidText(bytes), "2f1c5e0a-8b3d-4c7e-9a61-0d5b7e3f9c24");
}

}  // namespace
