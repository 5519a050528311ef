#!/usr/bin/python3
"""Drives the running program as a keyboard user and a screen reader do.

Real X key and pointer events go in through xdotool; what the window shows is
read back through the accessibility bus (AT-SPI), by the accessible names the
window gives its controls. Run by e2e_access.sh, which starts the display,
the window manager, the session and accessibility buses and the program.

With a catalogue, the program runs in that catalogue's language: the menus,
the wakeup panel, its caption and the About box must read in it, by the
translated names, and their screenshots are left; the English walk through
is left out.

Usage: e2e_access.py SCREENSHOT_FOLDER FRAMEBUFFER_FILE [CATALOGUE.ts]
"""
import re
import struct
import subprocess
import sys
import time
import zlib

import pyatspi

from e2e_common import application, fail, wait_for

shots, framebuffer = sys.argv[1], sys.argv[2]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)
    time.sleep(0.3)


def save_screenshot(name):
    """Writes the Xvfb framebuffer (an XWD file, 32 bits a pixel) as a PNG."""
    with open(framebuffer, "rb") as file:
        data = file.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, colours = header[11], header[12], header[19]
    if bits_per_pixel != 32:
        return
    pixels = data[header_size + 12 * colours:]
    rows = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
        rows.append(0)
        for x in range(0, 4 * width, 4):
            rows += bytes((line[x + 2], line[x + 1], line[x]))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b"")
    with open("%s/%s.png" % (shots, name), "wb") as file:
        file.write(png)


# ---------------------------------------------------------------- the accessible tree

def find_all(root, name):
    found = []

    def walk(node, depth):
        if node is None or depth > 30:
            return
        # A label that shows a value is named for what it shows, then the
        # value: "Place time, Sunday 04:09 pm".
        if node.name == name or node.name.startswith(name + ", "):
            found.append(node)
        for index in range(node.childCount):
            walk(node.getChildAtIndex(index), depth + 1)

    walk(root, 0)
    return found


def find(name, root=None):
    matches = find_all(root or app, name)
    if not matches:
        fail("no accessible object named %r" % name)
    return matches[0]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def focused_name():
    def walk(node, depth):
        if node is None or depth > 30:
            return None
        state = node.getState()
        if state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING):
            return node.name
        for index in range(node.childCount):
            hit = walk(node.getChildAtIndex(index), depth + 1)
            if hit is not None:
                return hit
        return None

    return walk(app, 0)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(name):
    node = find(name)
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click"):
            action.doAction(index)
            time.sleep(0.5)
            return
    fail("%r has no press action" % name)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node):
    x, y = centre(node)
    xdotool("mousemove", str(x), str(y), "click", "1")


app = wait_for(application, 30, "the program on the accessibility bus")
print("application:", app.name)


# ---------------------------------------------------------------- in another language
def in_language(catalogue):
    import xml.etree.ElementTree as ElementTree
    translated = {}
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        for message in context.iter("message"):
            translated[(context.findtext("name"), message.findtext("source"))] = message.findtext("translation")

    def tr(context, source):
        return translated[(context, source)]

    def shown(text):  # a caption as a screen reader reads it: access keys gone
        return text.replace("&&", "\0").replace("&", "").replace("\0", "&")

    def key(text):
        return text.replace("&&", "")[text.replace("&&", "").index("&") + 1].lower()

    def menu_item_shows(source):  # an item of an open menu, by its translated name
        name = shown(tr("Menus", source))
        wait_for(lambda: any(showing(node) for node in find_all(app, name)), 5, "the menu item %r" % name)

    for source in ("&File", "&Options", "&Help"):
        find(shown(tr("Menus", source)))
    find(tr("Banner", "Place time"))
    find(tr("WorldMap", "World time-zone map"))
    print("menus:", [shown(tr("Menus", source)) for source in ("&File", "&Options", "&Help")])
    time.sleep(0.5)
    save_screenshot("window")
    xdotool("key", "alt+" + key(tr("Menus", "&File")))
    menu_item_shows("Wakeup Call")
    xdotool("key", "Down", "Return")
    alarm = find(tr("WakeupPanel", "Wakeup time"))
    wait_for(lambda: showing(alarm), 5, "the wakeup panel")
    for button in ("Set", "Sound Test", "Snooze", "Cancel"):
        find(shown(tr("WakeupPanel", button)))
    find(tr("WakeupPanel", "Time remaining until the wakeup call"))
    print("panel:", [shown(tr("WakeupPanel", button)) for button in ("Set", "Sound Test", "Snooze", "Cancel")])
    time.sleep(0.5)
    save_screenshot("panel")
    xdotool("key", "alt+" + key(tr("Menus", "&Help")))
    menu_item_shows("&About")
    xdotool("key", "Up", "Return")  # the last item, About
    wait_for(lambda: find_all(app, tr("About", "About Varnelo")), 5, "the About box")
    time.sleep(1.0)
    save_screenshot("about")
    print("PASS")
    sys.exit(0)


if len(sys.argv) > 3:
    in_language(sys.argv[3])

# ---------------------------------------------------------------- reading by name
place = find("Place")
time_label = find("Place time")
daylight = find("Daylight saving")
wait_for(lambda: place.description and time_label.description, 10, "the place and its time")
print("place: %r  time: %r  daylight: %r" % (place.description, time_label.description, daylight.description))
if not re.fullmatch(r"\w+:  \d\d:\d\d [ap]m", time_label.description):
    fail("the time reads %r" % time_label.description)
if daylight.description not in ("Standard Time", "Daylight Savings Time"):
    fail("the daylight label reads %r" % daylight.description)
# A screen reader that reads names alone hears the values too.
for node, fixed in ((place, "Place"), (time_label, "Place time"), (daylight, "Daylight saving")):
    if node.name != "%s, %s" % (fixed, node.description):
        fail("%s is named %r" % (fixed, node.name))
for segment in ("Std. GMT Bias", "Current GMT Bias", "Local Time Bias"):
    said = find(segment).description
    print("strip: %r" % said)
    if not re.fullmatch(re.escape(segment) + r": [+-]\d\d:\d\d Hours", said):
        fail("the strip segment %s reads %r" % (segment, said))
    if find(segment).name != segment + ", " + said:
        fail("the strip segment %s is named %r" % (segment, find(segment).name))
if find("World time-zone map").description != place.description:
    fail("the map's description is not the place")
find("Globe facing the noon meridian")
# The wakeup panel is made when it first opens; till then it is not there.
for hidden in ("Set", "Snooze", "Cancel", "Sound Test", "Wakeup time"):
    if any(showing(node) for node in find_all(app, hidden)):
        fail("%s shows to a screen reader behind the map" % hidden)

# ---------------------------------------------------------------- list pick, letter, Down (real keys)
click(find("Open the list of places"))
places = find("Places")
wait_for(lambda: showing(places), 5, "the list to open")
save_screenshot("list_open")
names = [places.getChildAtIndex(i).name for i in range(places.childCount)]
list_box = places.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
pick = None
for index in range(1, places.childCount):
    item = places.getChildAtIndex(index)
    box = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.height > 0 and box.y >= list_box.y and box.y + box.height <= list_box.y + list_box.height:
        if item.name != place.description:
            pick = item
if pick is None:
    fail("no place shows in the open list")
picked = pick.name
click(pick)
wait_for(lambda: place.description == picked, 5, "the banner to show %s" % picked)
wait_for(lambda: not showing(places), 5, "the list to close")
print("picked from the list:", picked)
def alarm_text():
    found = find_all(app, "Wakeup time")
    return text_of(found[0]) if found else None


alarm_before = alarm_text()
xdotool("key", "q", "Down", "t")
first_t = next(name for name in names if name.startswith("T"))
wait_for(lambda: place.description == first_t, 5, "t to choose %s (the banner shows %r)" % (first_t, place.description))
xdotool("key", "Down")
after_t = names[names.index(first_t) + 1]
wait_for(lambda: place.description == after_t, 5, "Down to choose %s" % after_t)
if alarm_text() != alarm_before:
    fail("keys reached the alarm text: %r" % alarm_text())
print("keys chose:", first_t, "then", after_t)

# ---------------------------------------------------------------- the longest name in the panel
longest = max(names, key=len)
xdotool("key", longest[0].upper())
for _ in range(len(names)):
    if place.description == longest:
        break
    xdotool("key", "Down")
if place.description != longest:
    fail("could not reach %s with the keys" % longest)

# ---------------------------------------------------------------- Tab in the panel (real keys)
xdotool("key", "alt+f")
xdotool("key", "Down", "Return")
alarm = find("Wakeup time")
wait_for(lambda: showing(alarm), 5, "the wakeup panel")
wait_for(lambda: focused_name() == "Wakeup time", 5, "the focus in the alarm text (it is on %r)" % focused_name())
time.sleep(0.5)
save_screenshot("panel_longest_name")
xdotool("key", "Tab")
wait_for(lambda: focused_name() != "Wakeup time", 5, "Tab to leave the alarm text")
xdotool("type", "x")
if not re.fullmatch(r"06:00 am\n?", text_of(alarm)):
    fail("Tab and x changed the alarm text to %r" % text_of(alarm))
xdotool("key", "Tab")
wait_for(lambda: focused_name() == "Set", 5, "Tab to reach Set (the focus is on %r)" % focused_name())
xdotool("key", "shift+Tab", "shift+Tab")
wait_for(lambda: focused_name() == "Wakeup time", 5, "Shift+Tab back to the alarm text")
print("Tab: alarm text -> scroll bar -> Set, and back")

# ---------------------------------------------------------------- Set, Snooze and Cancel by name
countdown = find("Time remaining until the wakeup call")
snooze = find("Snooze")
for attempt in range(3):
    # The present minute on the place's clock rings at once.
    now = re.search(r"\d\d:\d\d [ap]m", time_label.description).group(0)
    xdotool("key", "ctrl+a")
    xdotool("type", now)
    press("Set")
    if not enabled(find("Cancel")):
        fail("Set did not arm the alarm")
    try:
        wait_for(lambda: enabled(snooze), 3, "the alarm to ring")
        break
    except SystemExit:
        press("Cancel")  # the minute turned meanwhile: again
        xdotool("key", "alt+f")
        xdotool("key", "Down", "Return")
else:
    fail("the alarm set for the present minute never rang")
print("set for", now, "countdown:", countdown.description)
if not re.fullmatch(r"\d\d:\d\d:\d\d", countdown.description):
    fail("the countdown reads %r" % countdown.description)
press("Snooze")
snoozed = text_of(alarm)
hour, minute = int(now[:2]), int(now[3:5]) + 10
if minute >= 60:
    hour, minute = hour % 12 + 1, minute - 60
if not snoozed.startswith("%02d:%02d" % (hour, minute)):
    fail("Snooze made the alarm %r, not ten minutes after %s" % (snoozed, now))
wait_for(lambda: countdown.description.startswith("00:09:") or countdown.description.startswith("00:10:"), 5,
         "the countdown to show about ten minutes (it reads %r)" % countdown.description)
print("snoozed to", snoozed.strip(), "countdown:", countdown.description)
press("Cancel")
wait_for(lambda: not showing(find("Set")), 5, "Cancel to hide the panel")
if enabled(find("Cancel")):
    fail("Cancel left the alarm armed")
print("cancelled; the panel is hidden")

# ---------------------------------------------------------------- another moment and the sun's times (real keys)
# The map has the keys again: Right shows the next whole hour of the place.
def showing_named(name):
    return [node for node in find_all(app, name) if showing(node)]


xdotool("key", "Right")
moment = wait_for(lambda: showing_named("Shown moment"), 5, "the shown-moment line")[0]
print("moment:", moment.name)
if not re.fullmatch(r"Shown moment, in \d+ min · here \w+:? ?\d\d:\d\d [ap]m", moment.name):
    fail("the shown-moment line reads %r" % moment.name)
wait_for(lambda: re.search(r":00 [ap]m$", time_label.description), 5,
         "the time to show the whole hour (it reads %r)" % time_label.description)
xdotool("key", "alt+o")
xdotool("key", "d")  # Day and Night, by its access key
sun = wait_for(lambda: showing_named("Sunrise and sunset"), 5, "the sun's times")[0]
print("sun:", sun.name)
if not re.fullmatch(r"Sunrise and sunset, (Sunrise \d\d:\d\d [ap]m · Sunset \d\d:\d\d [ap]m|Sun up all day|Sun down all day)",
                    sun.name):
    fail("the sun's times read %r" % sun.name)
time.sleep(0.5)
save_screenshot("moment_and_sun")
xdotool("key", "Escape")
wait_for(lambda: not showing_named("Shown moment"), 5, "Escape to come back to now")
# The wheel over the map, turned towards the user: later.
box = find("World time-zone map").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 3))
xdotool("click", "5")
wheeled = wait_for(lambda: showing_named("Shown moment"), 5, "the wheel to move the clock")[0]
if not wheeled.name.startswith("Shown moment, in "):
    fail("the wheel turned towards the user shows %r" % wheeled.name)
xdotool("key", "Home")
wait_for(lambda: not showing_named("Shown moment"), 5, "Home to come back to now")
xdotool("key", "alt+o")
xdotool("key", "d")  # Day and Night off again
wait_for(lambda: not showing_named("Sunrise and sunset"), 5, "the sun's times to go with Day and Night")
print("another moment and the sun's times: by name, and gone again")

# ---------------------------------------------------------------- the About box
xdotool("key", "alt+h")
xdotool("key", "Up", "Return")  # the last item, About
time.sleep(1.0)
save_screenshot("about")
about = wait_for(lambda: [w for w in find_all(app, "About Varnelo")], 5, "the About box")
print("About box open")
print("PASS")
