#!/usr/bin/python3
"""Pinned places as a keyboard user and a screen reader meet them.

Run by e2e_access.sh (E2E_SCENARIO=e2e_pinned.py), which starts the display,
the buses and the program with its first place chosen and the map holding
the keys. Pins three places with Ctrl+D typed into the window, reads the
row's entries by their accessible names, presses F3 and Right, and reads
them again.

Usage: e2e_pinned.py SCREENSHOT_FOLDER FRAMEBUFFER_FILE
"""
import re
import subprocess
import time

import pyatspi

from e2e_common import application, fail, wait_for


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.4)


def named(prefix):
    """The showing objects whose accessible name starts with `prefix`, in tree order."""
    found = []

    def walk(node, depth):
        if node is None or depth > 30:
            return
        if node.name.startswith(prefix) and node.getState().contains(pyatspi.STATE_SHOWING):
            found.append(node.name)
        for index in range(node.childCount):
            walk(node.getChildAtIndex(index), depth + 1)

    walk(app, 0)
    return found


ENTRY = re.compile(r"^Pinned place, (.+), (\w+day) (\d\d):(\d\d) ([ap]m), (working hours|off hours|night)$")


def entries(count):
    names = wait_for(lambda: (lambda found: found if len(found) == count else None)(named("Pinned place, ")),
                     10, "%d pinned places read by name" % count)
    parsed = []
    for name in names:
        match = ENTRY.match(name)
        if not match:
            fail("an entry reads %r" % name)
        hour = int(match.group(3)) % 12 + (12 if match.group(5) == "pm" else 0)
        parsed.append((match.group(1), match.group(2), hour * 60 + int(match.group(4)), match.group(6)))
    print("read:", names)
    return parsed


app = wait_for(application, 30, "the program on the accessibility bus")
if named("Pinned place, "):
    fail("pinned places on a first start")
# The map holds the keys at the start: Ctrl+D pins the chosen place, the
# down arrow chooses the next.
key("ctrl+d")
key("Down")
key("ctrl+d")
key("Down")
key("ctrl+d")
wait_for(lambda: named("Pinned places"), 5, "the row named Pinned places")
pinned = entries(3)
places = [entry[0] for entry in pinned]
if places != ["Abidjan (Ivory Coast)", "Abu Dhabi (United Arab Emirates)", "Accra (Ghana)"]:
    fail("pinned in another order: %r" % places)

# F3: the next hour at which all three are at work.
key("F3")
wait_for(lambda: named("Shown moment, "), 5, "the moment shown moved")
found = entries(3)
if any(entry[3] != "working hours" for entry in found):
    fail("F3 found an hour not all at work: %r" % found)
# Right: an hour later on each clock.
key("Right")
later = wait_for(lambda: (lambda now: now if now[0][2] != found[0][2] else None)(entries(3)), 5, "an hour later")
for before, after in zip(found, later):
    if (after[2] - before[2]) % (24 * 60) != 60:
        fail("%s went from minute %d to %d" % (before[0], before[2], after[2]))
print("pinned places read by name, after F3 and Right")
