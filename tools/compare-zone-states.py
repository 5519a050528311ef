#!/usr/bin/env python3
"""Compares the clock's zone states with Python's zoneinfo, for every zone.

For each zone of the zone folder, every 6 hours from 1970-01-01 to 2100-01-01
GMT, it sets the clock's (daylight, standard offset, offset) from
timecalc/zoneperiods.h against zoneinfo's (dst() != 0, utcoffset() - dst(),
utcoffset()), in whole minutes towards zero, and prints each span where they
differ, grouped by zone (zones whose files are byte for byte the same are
compared once and named together), then a count of the spans by the reason
it gives for them.

zoneinfo's daylight flag is the tz database's own, which marks Dublin's
winter and Casablanca's Ramadan month as daylight time (a negative saving);
the clock reads them otherwise on purpose (zoneperiods.h says how). Each span
is put down to one of the clock's documented readings where its shape shows
one, and to nothing ("UNEXPLAINED") otherwise:
  negative saving  the database flags the lower offset as daylight time and
                   the higher as standard (zoneinfo's dst() < 0 there or in
                   a neighbouring period): the clock calls the lower standard,
                   or, for a stay of under 60 days at it, the higher one
                   standard and the stay standard time below it;
  400 days         flagged daylight time held 400 days or more, or to the end
                   of the listed time: the zone's standard time then;
  same offset      flagged daylight time whose neighbours of the other flag
                   all keep its offset (a change of flag under an unchanged
                   clock): standard time at that offset;
  season's turn    daylight time between standard times of two offsets (the
                   zone changed its standard offset as the season began or
                   ended): the clock takes the one the zone's other seasons at
                   that offset lie next to, zoneinfo the one its first use in
                   the file followed;
  zoneinfo's saving  both say daylight time and the standard time on both
                   sides is the clock's: zoneinfo's dst() amount (not its
                   flag) is its own guess, made once for each kind of time in
                   the file from the first change to it, which fails where
                   the same offset later serves over another standard offset.
An offset that differs is always a fault. The exit status is 1 while an
OFFSET or UNEXPLAINED span remains, 0 otherwise.

This is a one-off check, slow (a few minutes), and no part of the test suite.
Run it from the source folder after building the probe:

  cmake --build <build-folder> --target timecalc_zonestate_probe
  python3 tools/compare-zone-states.py <build-folder>/tests/timecalc/timecalc_zonestate_probe

Options: --zones all|zone1970 (every zone zoneinfo can load, the default, or
those of zone1970.tab), --zone-folder (default /usr/share/zoneinfo), --zone
NAME (only that one zone, may be repeated).
"""

import argparse
import collections
import datetime
import hashlib
import os
import subprocess
import sys
import zoneinfo

START = 0  # 1970-01-01 00:00 GMT
END = 4102444800  # 2100-01-01 00:00 GMT
STEP = 6 * 3600
DAY = 86400


def minutes(seconds):
    """Whole minutes towards zero, as the clock keeps offsets."""
    return int(seconds / 60)


def zone_names(folder, which):
    zoneinfo.reset_tzpath([folder])
    if which == "zone1970":
        names = set()
        with open(os.path.join(folder, "zone1970.tab"), encoding="utf-8") as tab:
            for line in tab:
                if line.startswith("#") or not line.strip():
                    continue
                names.add(line.split("\t")[2].strip())
        return sorted(names)
    return sorted(zoneinfo.available_timezones())


def distinct_files(folder, names):
    """{representative name: [names]} for zones whose files are the same bytes."""
    groups = collections.OrderedDict()
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        groups.setdefault(digest, []).append(name)
    return {group[0]: group for group in groups.values()}


def program_runs(probe, folder, names):
    """{name: [(from, (daylight, standard, offset))]} as the probe prints them."""
    out = subprocess.run([probe, folder], input="\n".join(names) + "\n", capture_output=True, text=True, check=True)
    runs, current = {}, None
    for line in out.stdout.splitlines():
        word, _, rest = line.partition(" ")
        if word == "zone":
            current = runs.setdefault(rest, [])
        elif word == "unreadable":
            runs[rest] = None
            current = None
        else:
            t, offset, standard, daylight = (int(x) for x in line.split())
            current.append((t, (bool(daylight), standard, offset)))
    return runs


def zoneinfo_runs(name):
    """[(from, (daylight, standard, offset, saving))] by zoneinfo, saving in minutes."""
    zone = zoneinfo.ZoneInfo(name)
    runs, last = [], None
    for t in range(START, END, STEP):
        local = datetime.datetime.fromtimestamp(t, zone)
        offset = int(local.utcoffset().total_seconds())
        saving = int(local.dst().total_seconds())
        state = (saving != 0, minutes(offset - saving), minutes(offset), minutes(saving))
        if state != last:
            runs.append((t, state))
            last = state
    return runs


def ends(runs):
    return [runs[i + 1][0] if i + 1 < len(runs) else END for i in range(len(runs))]


def differing_spans(ours, theirs):
    """[(from, to, our state, their state)] where the two disagree, merged."""
    bounds = sorted({t for t, _ in ours} | {t for t, _ in theirs} | {END})
    spans = []
    i = j = 0
    for a, b in zip(bounds, bounds[1:]):
        while i + 1 < len(ours) and ours[i + 1][0] <= a:
            i += 1
        while j + 1 < len(theirs) and theirs[j + 1][0] <= a:
            j += 1
        mine, other = ours[i][1], theirs[j][1]
        if mine == other[:3]:
            continue
        if spans and spans[-1][1] == a and spans[-1][2] == mine and spans[-1][3] == other:
            spans[-1] = (spans[-1][0], b, mine, other)
        else:
            spans.append((a, b, mine, other))
    return spans


def flag_periods(theirs):
    """zoneinfo's periods of constant offset and flag: [(from, to, flag, offset, [savings])]."""
    periods = []
    for (t, (flag, _, offset, saving)), end in zip(theirs, ends(theirs)):
        if periods and periods[-1][2] == flag and periods[-1][3] == offset:
            periods[-1] = (periods[-1][0], end, flag, offset, periods[-1][4] + [saving])
        else:
            periods.append((t, end, flag, offset, [saving]))
    return periods


def other_seasons_neighbour(periods, k):
    """The offset next to the nearest other period at period k's offset and
    flag whose two neighbours are at one offset of the other flag, or None."""
    flag, offset = periods[k][2], periods[k][3]
    for d in range(1, len(periods)):
        for m in (k - d, k + d):
            if 0 < m < len(periods) - 1 and periods[m][2:4] == (flag, offset):
                before, after = periods[m - 1], periods[m + 1]
                if before[2] != flag and after[2] != flag and before[3] == after[3] != offset:
                    return before[3]
    return None


def reason(span, periods):
    start, _, mine, other = span
    if mine[2] != other[2]:
        return "OFFSET"
    k = next(k for k, p in enumerate(periods) if p[0] <= start < p[1])
    here = periods[k]
    near = [periods[m] for m in (k - 1, k + 1) if 0 <= m < len(periods)]
    if any(s < 0 for p in [here] + near for s in p[4]):
        return "negative saving"
    if here[2] and (here[1] - here[0] >= 400 * DAY or here[1] == END) and mine == (False, other[2], other[2]):
        return "400 days"
    if here[2] and mine == (False, other[2], other[2]) and all(p[3] == here[3] for p in near if not p[2]):
        return "same offset"
    standards = {p[3] for p in near if not p[2]}
    if mine[0] and other[0] and len(near) == 2 and all(not p[2] for p in near):
        if standards == {mine[1]}:
            return "zoneinfo's saving"
        if mine[1] in standards and other_seasons_neighbour(periods, k) == mine[1]:
            return "season's turn"
    return "UNEXPLAINED"


def stretches(spans, periods):
    """The spans with their reasons, those of one reason less than 400 days
    apart taken together: [(reason, [span])]."""
    out = []
    for span in spans:
        why = reason(span, periods)
        if out and out[-1][0] == why and span[0] - out[-1][1][-1][1] < 400 * DAY:
            out[-1][1].append(span)
        else:
            out.append((why, [span]))
    return out


def when(t):
    return datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime("%Y-%m-%d %H:%M")


def state_text(state):
    daylight, standard, offset = state[:3]
    return f"{'daylight' if daylight else 'standard'} std {standard:+d} off {offset:+d}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("probe", help="the built timecalc_zonestate_probe")
    parser.add_argument("--zones", choices=("all", "zone1970"), default="all")
    parser.add_argument("--zone-folder", default="/usr/share/zoneinfo")
    parser.add_argument("--zone", action="append", help="only this zone (may be repeated)")
    args = parser.parse_args()

    names = args.zone or zone_names(args.zone_folder, args.zones)
    zoneinfo.reset_tzpath([args.zone_folder])
    groups = distinct_files(args.zone_folder, names)
    ours_by_zone = program_runs(args.probe, args.zone_folder, list(groups))

    counts = collections.Counter()
    zones_with = collections.Counter()
    compared = 0
    for name, group in groups.items():
        ours = ours_by_zone.get(name)
        try:
            theirs = zoneinfo_runs(name)
        except (zoneinfo.ZoneInfoNotFoundError, ValueError, OSError):
            theirs = None
        if ours is None or theirs is None:
            print(f"{' '.join(group)}: not read by {'the probe' if ours is None else 'zoneinfo'}")
            continue
        compared += 1
        spans = differing_spans(ours, theirs)
        if not spans:
            continue
        periods = flag_periods(theirs)
        print(" ".join(group))
        seen = set()
        for why, stretch in stretches(spans, periods):
            counts[why] += len(stretch)
            seen.add(why)
            pairs = list(dict.fromkeys((mine, other) for _, _, mine, other in stretch))
            print(f"  {when(stretch[0][0])} .. {when(stretch[-1][1])}  {why:17} {len(stretch):4} span(s)")
            for mine, other in pairs[:3]:
                print(f"      clock: {state_text(mine)}   zoneinfo: {state_text(other)}")
            if len(pairs) > 3:
                print(f"      and {len(pairs) - 3} more pairs of states")
        for why in seen:
            zones_with[why] += 1

    print()
    print(f"{compared} distinct zone files compared ({len(names)} zone names), "
          f"every 6 hours from {when(START)} to {when(END)} GMT")
    if not counts:
        print("no differences")
    for why, count in counts.most_common():
        print(f"  {why:17} {count:6} spans in {zones_with[why]} zone files")
    return 1 if counts["OFFSET"] or counts["UNEXPLAINED"] else 0


if __name__ == "__main__":
    sys.exit(main())
