#!/usr/bin/python3
"""Adding a city of the world as a keyboard user and a screen reader meet it.

Run by e2e_access.sh (E2E_SCENARIO=e2e_cities.py), which starts the display,
the buses and the program with its first place chosen and the map holding
the keys; the program reads the real city data (libgeonames). Ctrl+F opens
the find box, "Milwaukee" is typed, the first result is read by its
accessible name, Enter adds it, and the banner is read.

Usage: e2e_cities.py SCREENSHOT_FOLDER FRAMEBUFFER_FILE
"""
import re
import subprocess
import time

import pyatspi

from e2e_common import application, fail, wait_for


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.4)


def named(prefix, exact=False, shown=True):
    """The objects (shown ones, unless `shown` is False) whose name starts with
    `prefix`, or with `exact`, is `prefix` or `prefix` and a value, in tree order."""
    found = []

    def walk(node, depth):
        if node is None or depth > 30:
            return
        name = node.name
        # A label that shows a value is named for what it shows, then the value.
        if (name in (prefix, prefix + ", ") or name.startswith(prefix + ", ") if exact else name.startswith(prefix)) and (
                not shown or node.getState().contains(pyatspi.STATE_SHOWING)):
            found.append(node)
        for index in range(node.childCount):
            walk(node.getChildAtIndex(index), depth + 1)

    walk(app, 0)
    return found


RESULT = re.compile(r"^Milwaukee, Wisconsin, United States of America, \d\d:\d\d [ap]m$")
ADDED = "Milwaukee (Wisconsin, United States of America)"

app = wait_for(application, 30, "the program on the accessibility bus")
key("ctrl+f")
field = wait_for(lambda: named("Find a city", exact=True), 5, "the field named Find a city")[0]
if not field.getState().contains(pyatspi.STATE_FOCUSED):
    fail("the find box opened without the focus in its field")
subprocess.run(["xdotool", "type", "--delay", "60", "Milwaukee"], check=True)
result = wait_for(lambda: named("Milwaukee, "), 10, "the first result read by name")[0]
print("result:", result.name)
if not RESULT.match(result.name):
    fail("the first result reads %r" % result.name)
key("Return")
place = wait_for(lambda: named("Place", exact=True, shown=False), 5, "the banner's place")[0]
wait_for(lambda: place.description == ADDED, 5, "the banner to show %s (it shows %r)" % (ADDED, place.description))
if named("Find a city", exact=True):
    fail("the find box stayed open after Enter")
print("added with the keyboard alone:", place.description)
