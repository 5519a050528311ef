"""The program's status icon end to end, driven by e2e_panelicon.sh on a
private X display and session bus. The settings hold "Panel" on, Abidjan
selected and Tokyo pinned.
  watcher    the test's StatusNotifierWatcher runs first: the item
             registers; its ToolTip and its menu (com.canonical.dbusmenu)
             hold the places' lines, the times checked against zoneinfo;
             Activate hides and shows the window; closing the window leaves
             the program running; Exit in the menu ends it, the settings
             saved.
  nowatcher  no panel: no item registers, and closing the window ends the
             program with the stored "Panel" kept.
Usage: e2e_panelicon.py PROGRAM watcher|nowatcher WORK_DIR"""
import datetime
import os
import subprocess
import sys
import time
import zoneinfo

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import statusnotifier  # noqa: E402
from e2e_checks import Checks  # noqa: E402

program, mode, work = sys.argv[1:4]
WATCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "statusnotifier.py")
SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "VizuvOrev", "VizuvOrev.ini")
ITEMS = ["Next Shared Working Hour", "Copy the Times", "Exit"]
started = []


checks = Checks(work, ("app.log", "watcher.log"), started, tail=30)
fail = checks.fail


def wait_for(condition, what, seconds=15.0):
    return checks.wait_for(condition, what, seconds)


def read_settings():
    with open(SETTINGS, encoding="utf-8") as text:
        return text.read().splitlines()


def band(local):
    """The band of a reading of Tokyo's clock (a Saturday-and-Sunday weekend)."""
    if local.hour >= 22 or local.hour < 7:
        return "night"
    if local.weekday() < 5 and 9 <= local.hour < 17:
        return "working hours"
    return "off hours"


def lines_at(instant):
    abidjan = instant.astimezone(zoneinfo.ZoneInfo("Africa/Abidjan"))
    tokyo = instant.astimezone(zoneinfo.ZoneInfo("Asia/Tokyo"))
    return ["Abidjan %s" % abidjan.strftime("%I:%M %p").lower(),
            "Tokyo %s, %s" % (tokyo.strftime("%I:%M %p").lower(), band(tokyo))]


def expected_lines():
    """The lines now, and a second later (a minute may turn in between)."""
    now = datetime.datetime.now(datetime.timezone.utc)
    return [lines_at(now), lines_at(now + datetime.timedelta(seconds=2))]


def window_ids(visible=True):
    command = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + ["--name", "^Varnelo$"]
    result = subprocess.run(command, capture_output=True, text=True)
    return result.stdout.split()


def start_program():
    os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
    with open(SETTINGS, "w", encoding="utf-8") as text:
        text.write("[VizuvOrev]\nDefault=0\nTimeFormat=1\nPanel=1\nPinned=Tokyo (Japan)\n")
    app = subprocess.Popen([program], stdout=open(os.path.join(work, "app.log"), "w"), stderr=subprocess.STDOUT)
    started.append(app)
    wait_for(lambda: window_ids(), "the window")
    return app


def with_panel():
    watcher = subprocess.Popen(["/usr/bin/python3", WATCHER, "--log", os.path.join(work, "watcher.log")])
    started.append(watcher)
    wait_for(lambda: os.path.exists(os.path.join(work, "watcher.log")) and
             "ready" in open(os.path.join(work, "watcher.log")).read().split(), "the watcher")
    connection = statusnotifier.session()
    app = start_program()

    def registered():
        try:
            return statusnotifier.items(connection)
        except Exception:
            return []
    item = wait_for(registered, "the item to register")[0]
    print("registered:", item)

    def problem():
        title = statusnotifier.tooltip(connection, item)[2].split("\n")
        if title not in expected_lines():
            return "the tooltip reads %r, not %r" % (title, expected_lines()[0])
        entries = [entry for entry in statusnotifier.menu_entries(connection, item) if entry["visible"]]
        shown = [(entry["label"], entry["type"], entry["enabled"]) for entry in entries]
        if shown[:2] not in [[(line, "standard", False) for line in lines] for lines in expected_lines()]:
            return "the menu's lines are %r" % shown[:2]
        if shown[2:] != [("", "separator", True)] + [(name, "standard", True) for name in ITEMS]:
            return "the menu holds %r" % shown
        return None
    deadline = time.monotonic() + 5
    while (wrong := problem()) and time.monotonic() < deadline:
        time.sleep(0.2)
    if wrong:
        fail(wrong)
    print("tooltip:", statusnotifier.tooltip(connection, item)[2].replace("\n", " / "))

    window = window_ids()[0]
    statusnotifier.activate(connection, item, 10, 10)
    wait_for(lambda: window not in window_ids(), "Activate to hide the shown window")
    statusnotifier.activate(connection, item, 10, 10)
    wait_for(lambda: window in window_ids(), "Activate to show the hidden window")
    subprocess.run(["wmctrl", "-i", "-c", window], check=False)
    wait_for(lambda: window not in window_ids(), "closing to hide the window")
    time.sleep(1)
    if app.poll() is not None:
        fail("closing the window ended the program")

    ids = {entry["label"]: entry["id"] for entry in statusnotifier.menu_entries(connection, item)}
    statusnotifier.click(connection, item, ids["Exit"])
    try:
        status = app.wait(15)
    except subprocess.TimeoutExpired:
        fail("Exit in the menu did not end the program")
    if status != 0:
        fail("the program ended with status %d" % status)
    settings = read_settings()
    for line in ("Panel=1", "Pinned=Tokyo (Japan)", "Default=0"):
        if line not in settings:
            fail("the settings lack %s: %r" % (line, settings))


def without_panel():
    connection = statusnotifier.session()
    app = start_program()
    time.sleep(2)
    if statusnotifier.names_like(connection, "org.kde.StatusNotifierItem"):
        fail("an item is on the session bus without a panel")
    subprocess.run(["wmctrl", "-i", "-c", window_ids()[0]], check=False)
    try:
        status = app.wait(15)
    except subprocess.TimeoutExpired:
        fail("closing the window without a panel did not end the program")
    if status != 0:
        fail("the program ended with status %d" % status)
    if "Panel=1" not in read_settings():
        fail("the stored Panel was not kept: %r" % read_settings())


try:
    if mode == "watcher":
        with_panel()
    elif mode == "nowatcher":
        without_panel()
    else:
        fail("no such mode: " + mode)
finally:
    for process in started:
        if process.poll() is None:
            process.terminate()
            process.wait(10)
print("PASS " + mode)
