// The calendar event "Save as Calendar Event" writes: an iCalendar file
// (RFC 5545) with one event an hour long at the moment shown. Its times are
// in UTC (the "Z" form), never floating, so every calendar places it at the
// same instant whatever zone it is opened in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace windowlogic {

struct CalendarEvent {
    std::int64_t start = 0;  // GMT seconds; the event starts at its minute (seconds dropped) and lasts an hour
    std::int64_t stamp = 0;  // when the file is made (DTSTAMP), GMT seconds
    std::string uid;         // unique to the file: UuidText of random bytes
    std::string summary;     // "Meeting", translated
    std::string description; // the copied times (CopiedTimes), lines ending in "\n"
};

// The product that makes the files (PRODID).
inline constexpr std::string_view kCalendarProductId = "-//Varnelo//Varnelo//EN";

// The file, to RFC 5545's letter:
//   BEGIN:VCALENDAR / VERSION:2.0 / PRODID / CALSCALE:GREGORIAN /
//   BEGIN:VEVENT / UID / DTSTAMP / DTSTART / DTEND / SUMMARY / DESCRIPTION /
//   END:VEVENT / END:VCALENDAR
// each line ending in CRLF. DTSTART:20270114T140000Z for a start of
// 14:00:59 GMT, DTEND an hour of GMT later whatever the clocks do then.
// UID, SUMMARY and DESCRIPTION are TEXT: a backslash, ";" and "," get a
// backslash before them, a line end (LF, CRLF or CR) becomes "\n", other
// control characters but the tab are dropped, and bytes that are no UTF-8
// become U+FFFD. A line longer than 75 octets is folded (CRLF and a blank)
// so that no line, the blank included, is longer than 75 octets, never
// inside a UTF-8 character nor inside an escape ("\,").
// A start or stamp outside the years 1 to 9999 gives the empty text.
std::string CalendarFile(const CalendarEvent& event);

// The name the save dialog offers: the moment on the selected place's clock
// (`offsetMinutes` east of GMT then) as "yyyy-mm-dd hh.mm" put in for %1 of
// `namePattern`: "2027-01-14 23.00 meeting.ics" with the English
// kCalendarFileName. A "/" in the pattern becomes "-". A moment outside the
// years 1 to 9999 on that clock, or an offset of a day or more, gives the
// empty text.
inline constexpr std::string_view kCalendarFileName = "%1 meeting.ics";
std::string CalendarFileName(std::int64_t moment, int offsetMinutes, std::string_view namePattern);

// A random (version 4) UUID's text of 16 random bytes, lower case:
// "2f1c5e0a-8b3d-4c7e-9a61-0d5b7e3f9c24". Its version and variant bits are
// set, the other 122 bits are the bytes'.
std::string UuidText(const std::array<std::uint8_t, 16>& randomBytes);

}  // namespace windowlogic
