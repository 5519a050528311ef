"""The calendar event's file as another program reads it: Debian's
python3-icalendar parses what windowlogic_calendarevent_probe writes, and
finds the one event at the instant given, an hour long, with its texts as
they went in: commas, semicolons, backslashes, line ends and Japanese place
names folded across lines.
Usage: check_calendarevent.py PROBE"""
import datetime
import subprocess
import sys

import icalendar

UTC = datetime.timezone.utc


def gmt(*fields):
    return int(datetime.datetime(*fields, tzinfo=UTC).timestamp())


COPIED = (
    "東京 (日本): 2027年3月14日 日曜日, 15:59 (GMT+09:00)\n"
    "New York (USA): Sunday 14 March 2027, 01:59 am (GMT-05:00)\n"
    "St. John's (Canada); Newfoundland: Sunday 14 March 2027, 03:29 am (GMT-03:30)\n"
)
CASES = [
    # start, stamp, summary, description
    (gmt(2027, 3, 14, 6, 59, 30), gmt(2026, 12, 13, 18, 5, 30), "Meeting", COPIED),
    (gmt(2027, 3, 14, 7, 0), gmt(2026, 12, 13, 18, 5, 30), "Besprechung", COPIED * 3),
    (gmt(2027, 11, 7, 6, 30), gmt(2027, 11, 1), "会議", "a\\b,c;d\n" * 20),
    (gmt(2026, 12, 31, 10, 0), gmt(2026, 12, 31, 9, 59, 59), "Réunion, équipe; « tous »", ""),
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    probe = sys.argv[1]
    for number, (start, stamp, summary, description) in enumerate(CASES, 1):
        uid = "2f1c5e0a-8b3d-4c7e-9a61-0d5b7e3f9c%02d" % number
        raw = subprocess.run([probe, str(start), str(stamp), uid, summary, description],
                             check=True, capture_output=True).stdout
        calendar = icalendar.Calendar.from_ical(raw)
        if calendar.errors:
            fail("case %d: the reader's errors: %r" % (number, calendar.errors))
        if str(calendar["VERSION"]) != "2.0" or not str(calendar["PRODID"]):
            fail("case %d: VERSION or PRODID" % number)
        events = calendar.walk("VEVENT")
        if len(events) != 1:
            fail("case %d: %d events" % (number, len(events)))
        event = events[0]
        instant = datetime.datetime.fromtimestamp(start - start % 60, tz=UTC)
        begins = event.decoded("DTSTART")
        ends = event.decoded("DTEND")
        if begins.utcoffset() != datetime.timedelta(0) or begins != instant:
            fail("case %d: DTSTART %r, not %r" % (number, begins, instant))
        if ends - begins != datetime.timedelta(hours=1):
            fail("case %d: DTEND %r" % (number, ends))
        if event.decoded("DTSTAMP") != datetime.datetime.fromtimestamp(stamp, tz=UTC):
            fail("case %d: DTSTAMP %r" % (number, event.decoded("DTSTAMP")))
        for name, expected in (("UID", uid), ("SUMMARY", summary), ("DESCRIPTION", description)):
            if str(event[name]) != expected:
                fail("case %d: %s reads %r, not %r" % (number, name, str(event[name]), expected))
        print("case %d: DTSTART %s, %d octets" % (number, begins.isoformat(), len(raw)))
    print("PASS")


main()
