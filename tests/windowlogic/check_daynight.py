#!/usr/bin/python3
"""The map's night shading checked against an independent ephemeris.

For the two solstices, an equinox and a November day, PyEphem (Debian's
python3-ephem) works out the sun's altitude over a grid of places, and the
shading that nightshade_probe writes for the same GMT moment must agree:
  - a place where the sun stands more than 10 degrees above the horizon is lit
    (darkening 0), one where it is more than 10 degrees below is night (the
    full darkening);
  - along the equator, the shading's two edges between lit and shaded lie
    within 2 degrees of longitude of the places where PyEphem puts the sun's
    centre on the horizon.
The map's projection (map pixels; latitude north, longitude east, degrees):
  x = ((longitude + 172.5) mod 360) * 600 / 360,  y = (84 - latitude) * 2.
Usage: check_daynight.py PROBE
"""
import math
import subprocess
import sys

import ephem

WIDTH, ROWS = 600, 300
NIGHT = 150          # darkening of full night
MARGIN = 10.0        # degrees from the terminator
EDGE_TOLERANCE = 2.0  # degrees of longitude
EQUATOR_ROW = 168    # map row whose centre is 0.25 S


def moments():
    """The GMT moments checked, to the minute, with a name for each."""
    year = ephem.Date('2026/1/1')
    found = [
        ('June solstice 2026', ephem.next_summer_solstice(year)),
        ('December solstice 2026', ephem.next_winter_solstice(year)),
        ('March equinox 2026', ephem.next_vernal_equinox(year)),
        ('November day 2026', ephem.Date('2026/11/15 06:40')),
        ('September equinox 2027, 0.4 day later', ephem.Date(ephem.next_autumnal_equinox(ephem.Date('2027/1/1')) + 0.4)),
    ]
    result = []
    for name, date in found:
        y, mo, d, h, mi, s = date.tuple()
        whole = ephem.Date((y, mo, d, h, mi, 0))  # the probe takes whole minutes
        result.append((name, whole))
    return result


def shading(probe, date):
    y, mo, d, h, mi, _ = date.tuple()
    out = subprocess.run([probe, str(y), str(mo), str(d), str(h), str(mi)], check=True,
                         capture_output=True).stdout
    header, rest = out.split(b'\n', 3)[:3], out.split(b'\n', 3)[3]
    assert header[0] == b'P5', header
    width, height = map(int, header[1].split())
    assert (width, height) == (WIDTH, ROWS), (width, height)
    assert len(rest) == width * height
    return rest


def altitude(date, latitude, longitude):
    """The sun's centre above the horizon, degrees, without refraction."""
    place = ephem.Observer()
    place.lat = math.radians(latitude)
    place.lon = math.radians(longitude)
    place.elevation = 0
    place.pressure = 0
    place.date = date
    sun = ephem.Sun(place)
    return math.degrees(sun.alt)


def pixel(latitude, longitude):
    x = ((longitude + 172.5) % 360) * WIDTH / 360
    y = (84 - latitude) * 2
    return int(x), int(y)


def equator_edges_oracle(date):
    """Longitudes [-180, 180) where the sun's centre is on the horizon at the
    equator, each with True where the sun sets going east."""
    edges = []
    step = 0.5
    longitude = -180.0
    previous = altitude(date, 0, longitude)
    while longitude < 180:
        nxt = altitude(date, 0, longitude + step)
        if (previous > 0) != (nxt > 0):
            low, high = longitude, longitude + step
            for _ in range(30):
                middle = (low + high) / 2
                if (altitude(date, 0, middle) > 0) == (previous > 0):
                    low = middle
                else:
                    high = middle
            edges.append(((low + high) / 2, previous > 0))
        longitude += step
        previous = nxt
    return edges


def equator_edges_map(image):
    """Longitudes of the edges between lit and shaded pixels of the equator's
    row, each with True where shading begins going east."""
    row = image[EQUATOR_ROW * WIDTH:(EQUATOR_ROW + 1) * WIDTH]
    edges = []
    for column in range(WIDTH):
        here, east = row[column] == 0, row[(column + 1) % WIDTH] == 0
        if here != east:
            longitude = (column + 1) * 360 / WIDTH - 172.5
            edges.append((((longitude + 180) % 360) - 180, here))
    return edges


def angle_apart(a, b):
    return abs(((a - b) + 180) % 360 - 180)


def check(probe):
    failures = []
    for name, date in moments():
        image = shading(probe, date)
        checked = lit = dark = 0
        for latitude in range(-64, 84, 4):
            for longitude in range(-180, 180, 4):
                alt = altitude(date, latitude, longitude)
                x, y = pixel(latitude, longitude)
                value = image[y * WIDTH + x]
                if alt > MARGIN:
                    checked += 1
                    lit += 1
                    if value != 0:
                        failures.append(f'{name}: {latitude},{longitude} sun {alt:.1f} deg up, shaded {value}')
                elif alt < -MARGIN:
                    checked += 1
                    dark += 1
                    if value != NIGHT:
                        failures.append(f'{name}: {latitude},{longitude} sun {alt:.1f} deg down, shaded {value}')
        oracle = equator_edges_oracle(date)
        ours = equator_edges_map(image)
        if len(oracle) != 2 or len(ours) != 2:
            failures.append(f'{name}: equator edges, ephemeris {oracle}, map {ours}')
        else:
            for longitude, setting in oracle:
                match = [lon for lon, ours_setting in ours if ours_setting == setting]
                apart = min(angle_apart(longitude, lon) for lon in match) if match else 360
                if apart > EDGE_TOLERANCE:
                    failures.append(f'{name}: {"sunset" if setting else "sunrise"} edge at {longitude:.2f}, '
                                    f'map {match}, {apart:.2f} deg apart')
        print(f'{name} ({date} GMT): {lit} places lit, {dark} dark; equator edges, ephemeris '
              f'{[round(lon, 2) for lon, _ in oracle]}, map {[round(lon, 2) for lon, _ in ours]}')
        if lit == 0 or dark == 0:
            failures.append(f'{name}: the grid saw no lit or no dark place')
    for failure in failures:
        print('FAIL', failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(check(sys.argv[1]))
