#!/usr/bin/python3
"""Sunrise and sunset checked against an independent ephemeris.

For every place of the place file, and for a few map positions beyond the
polar circles, on 2026-03-20, 2026-05-20 (the midnight sun beginning at
69 N), 2026-06-21 and 2026-12-21, PyEphem (Debian's python3-ephem) works out
the sunrise of the place's civil day and the sunset that follows it, and
suntimes_probe's must agree:
  - the position read from the marker's map x and y, the offset and the
    day's start are the same (worked out here from the file's own fields);
  - the kind of day is the same: a rise and a set, a rise with no set in the
    36 hours after it, or no rise in the day, the sun up or down at its noon;
  - each sunrise and sunset lies within 2 minutes of PyEphem's.
Both sides mean the same moments: the sun's centre, without refraction, at
-0.833 degrees (-0:50, the almanacs' 34' of refraction and 16' of the sun's
radius), which PyEphem gives with pressure=0, horizon='-0:50' and
use_center=True. (Its default, the upper limb, would put the centre a
further semidiameter down.)
The map's projection (map pixels; latitude north, longitude east, degrees):
  longitude = x * 360 / 600 - 172.5,  latitude = 84 - y * 150 / 300.
Each place keeps its file's standard offset (minutes east) all year.
Usage: check_suntimes.py PROBE PLACEFILE
"""
import csv
import math
import subprocess
import sys

import ephem

DATES = ['2026-03-20', '2026-05-20', '2026-06-21', '2026-12-21']
TOLERANCE = 120          # seconds
LOOK_AHEAD = 1.5         # days from a sunrise to its sunset
HORIZON = '-0:50'
SUNRISE_ALTITUDE = -50 / 60  # degrees
UNIX_EPOCH = ephem.Date('1970/1/1')
# Map positions beyond the polar circles (84 N to 69 N at the top of the map;
# near the bottom, 65.5 S on the last world row and 71 S and 80 S in the
# label strip, where the projection goes on), each with the offset of the
# whole hours nearest its longitude.
EXTRA_X = [40, 300, 560]
EXTRA_Y = [0, 10, 24, 30, 299, 310, 328]


def latitude_of(y):
    return 84 - y * 150 / 300


def longitude_of(x):
    return x * 360 / 600 - 172.5


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def places(place_file):
    """(x text, y text, offset) of each record, in file order."""
    with open(place_file, newline='', encoding='latin-1') as f:
        return [(record[6].strip(), record[7].strip(), int(record[4])) for record in csv.reader(f) if record]


def extras():
    found = []
    for y in EXTRA_Y:
        for x in EXTRA_X:
            found.append((str(x), str(y), round(longitude_of(x) / 15) * 60))
    return found


def unix(date):
    return round((date - UNIX_EPOCH) * 86400)


def oracle(latitude, longitude, offset, day):
    """(day start, kind, sunrise, sunset) by PyEphem, instants in GMT seconds."""
    place = ephem.Observer()
    place.lat = math.radians(latitude)
    place.lon = math.radians(longitude)
    place.elevation = 0
    place.pressure = 0
    place.horizon = HORIZON
    sun = ephem.Sun()
    start = ephem.Date(ephem.Date(day.replace('-', '/')) - offset / 1440)
    end = start + 1
    try:
        sunrise = place.next_rising(sun, start=start, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        sunrise = None
    if sunrise is not None and sunrise >= end:
        sunrise = None
    if sunrise is None:
        place.date = ephem.Date(start + 0.5)
        sun.compute(place)
        up = math.degrees(sun.alt) >= SUNRISE_ALTITUDE
        return unix(start), 'up-all-day' if up else 'down-all-day', 0, 0
    try:
        sunset = place.next_setting(sun, start=sunrise, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        sunset = None
    if sunset is None or sunset - sunrise > LOOK_AHEAD:
        return unix(start), 'rise-only', unix(sunrise), 0
    return unix(start), 'rise-and-set', unix(sunrise), unix(sunset)


def check(probe, place_file):
    recorded = places(place_file)
    added = extras()
    arguments = [f'{x},{y},{offset}' for x, y, offset in added]
    lines = subprocess.run([probe, place_file] + arguments, check=True, capture_output=True,
                           text=True).stdout.splitlines()
    expected_lines = len(DATES) * (len(recorded) + len(added))
    failures = []
    if len(lines) != expected_lines:
        failures.append(f'{len(lines)} lines from the probe, {expected_lines} expected')
    kinds = {}
    largest = 0
    for line in lines:
        field = line.split()
        source, index, day, offset = field[0], int(field[1]), field[2], int(field[3])
        x_text, y_text, want_offset = (recorded if source == 'file' else added)[index]
        name = f'{source} {index} ({x_text},{y_text}) {day}'
        x, y = number(x_text), number(y_text)
        if offset != want_offset:
            failures.append(f'{name}: offset {offset}, the file says {want_offset}')
        if x is None or y is None or x == 0:
            if field[4:] != ['none']:
                failures.append(f'{name}: no marker, yet {field[4:]}')
            continue
        if len(field) != 10:
            failures.append(f'{name}: {line}')
            continue
        latitude, longitude = latitude_of(y), longitude_of(x)
        if abs(float(field[4]) - latitude) > 1e-5 or abs(float(field[5]) - longitude) > 1e-5:
            failures.append(f'{name}: position {field[4]},{field[5]}, projection {latitude},{longitude}')
        start, kind, sunrise, sunset = oracle(latitude, longitude, want_offset, day)
        ours = (int(field[6]), field[7], int(field[8]), int(field[9]))
        kinds[kind] = kinds.get(kind, 0) + 1
        if ours[0] != start or ours[1] != kind:
            failures.append(f'{name}: probe {ours}, ephemeris {(start, kind, sunrise, sunset)}')
            continue
        for what, mine, theirs in (('sunrise', ours[2], sunrise), ('sunset', ours[3], sunset)):
            largest = max(largest, abs(mine - theirs))
            if abs(mine - theirs) > TOLERANCE:
                failures.append(f'{name}: {what} {mine}, ephemeris {theirs}, {mine - theirs} s apart')
    print(f'{len(lines)} place days: {kinds}; largest difference {largest} s')
    for kind in ('rise-and-set', 'rise-only', 'up-all-day', 'down-all-day'):
        if not kinds.get(kind):
            failures.append(f'no day of kind {kind} was checked')
    for failure in failures:
        print('FAIL', failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(check(sys.argv[1], sys.argv[2]))
