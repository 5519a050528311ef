"""The panel icon as a panel sees it, driven by e2e_panelicon.sh on a private
X display and session bus: starts the test's own StatusNotifierWatcher (as a
panel runs one) and panelicon_probe, then checks that
  - while the icon is off nothing is made, the watcher is asked nothing and
    the program has no connection of its own to the session bus beyond the
    one Qt's accessibility bridge opens at every start;
  - with a panel, the item registers; its ToolTip holds the lines; its menu
    (com.canonical.dbusmenu) holds the lines, inactive, a separator and the
    items; Activate and the items reach the program; new lines reach the
    tooltip and the menu; the panel going away is told, and the item
    registers again with the next one; Exit ends the program;
  - without a panel (a watcher with no host, or none), nothing is offered,
    and showing the icon all the same is harmless.
Usage: e2e_panelicon.py PROBE watcher|nohost|nowatcher WORK_DIR"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import statusnotifier  # noqa: E402
from e2e_checks import Checks  # noqa: E402

probe_path, mode, work = sys.argv[1:4]
WATCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "statusnotifier.py")
LINES = ["Osaka (Japan) 23:00", "Tokyo 23:00, night", "New York 09:00, working hours", "Port of Spain & Co 10:00, off"]
ITEMS = ["Next Shared Working Hour", "Copy the Times", "Exit"]
started = []


checks = Checks(work, ("probe.log", "watcher.log", "probe.err"), started, tail=40)
fail = checks.fail


def wait_for(condition, what, seconds=10.0):
    return checks.wait_for(condition, what, seconds)


def read(name):
    path = os.path.join(work, name)
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as log:
        return log.read().splitlines()


def start_watcher(*options):
    watcher = subprocess.Popen(["/usr/bin/python3", WATCHER, "--log", os.path.join(work, "watcher.log"), *options])
    started.append(watcher)
    count = read("watcher.log").count("ready")
    wait_for(lambda: read("watcher.log").count("ready") > count, "the watcher to own its name")
    return watcher


def stop(process):
    process.terminate()
    process.wait(10)


class Probe:
    def __init__(self):
        self.process = subprocess.Popen([probe_path], stdin=subprocess.PIPE,
                                        stdout=open(os.path.join(work, "probe.log"), "w"),
                                        stderr=open(os.path.join(work, "probe.err"), "w"), text=True)
        started.append(self.process)
        wait_for(lambda: "started" in read("probe.log"), "the probe to start")

    def command(self, line):
        count = read("probe.log").count("ok " + line.split(" ")[0])
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        wait_for(lambda: read("probe.log").count("ok " + line.split(" ")[0]) > count, "the probe to do " + line)

    def said(self, line):
        return line in read("probe.log")


def registered(connection):
    try:
        return statusnotifier.items(connection)
    except Exception:  # the watcher not there (yet)
        return []


def problem_with(connection, item, lines):
    """What is wrong with the item's tooltip and menu for these lines; None
    when both are as they should be."""
    title = statusnotifier.tooltip(connection, item)[2]
    if title != "\n".join(lines):
        return "the tooltip reads %r" % title
    entries = [entry for entry in statusnotifier.menu_entries(connection, item) if entry["visible"]]
    shown = [(entry["label"], entry["type"], entry["enabled"]) for entry in entries]
    expected = [(line, "standard", False) for line in lines] + [("", "separator", True)] + \
               [(name, "standard", True) for name in ITEMS]
    if shown != expected:
        return "the menu holds %r" % shown
    return None


def wait_whole(connection, item, lines, what):
    deadline = time.monotonic() + 5
    while (problem := problem_with(connection, item, lines)) and time.monotonic() < deadline:
        time.sleep(0.1)
    if problem:
        fail("%s: %s" % (what, problem))


def entry_id(connection, item, label):
    return [entry["id"] for entry in statusnotifier.menu_entries(connection, item) if entry["label"] == label][0]


def with_panel():
    watcher = start_watcher()
    connection = statusnotifier.session()
    probe = Probe()
    probe.command("made")
    if not probe.said("made 0"):
        fail("the icon was made before it was shown")
    asked = [line for line in read("watcher.log") if line.startswith(("asked", "call"))]
    if asked:
        fail("the watcher was asked %r while the icon was off" % asked)
    # Qt's accessibility bridge has the program on the session bus from the
    # start (it looks for org.a11y.Bus); nothing more may be there.
    if len(statusnotifier.connections_of(connection, probe.process.pid)) > 1:
        fail("the program opened connections to the session bus while the icon was off")
    if statusnotifier.names_like(connection, "org.kde.StatusNotifierItem"):
        fail("an item's name is on the session bus while the icon is off")

    probe.command("lines " + "|".join(LINES))
    probe.command("show")
    item = wait_for(lambda: registered(connection), "the item to register")[0]
    print("registered:", item)
    wait_whole(connection, item, LINES, "the registered item")
    print("tooltip:", statusnotifier.tooltip(connection, item)[2].replace("\n", " / "))
    probe.command("available")
    if not probe.said("available 1"):
        fail("the panel is not said to take status icons")

    statusnotifier.activate(connection, item, 10, 10)
    wait_for(lambda: probe.said("activated"), "Activate to reach the program")
    statusnotifier.click(connection, item, entry_id(connection, item, "Copy the Times"))
    wait_for(lambda: probe.said("triggered Copy the Times"), "the menu's Copy the Times to reach the program")

    fewer = ["Osaka (Japan) 23:01", "Tokyo 23:01, night"]
    probe.command("lines " + "|".join(fewer))
    wait_whole(connection, item, fewer, "new lines")

    stop(watcher)
    wait_for(lambda: probe.said("panel gone"), "the program to hear that the panel went away")
    start_watcher()
    item = wait_for(lambda: registered(connection), "the item to register with the next panel")[0]
    wait_whole(connection, item, fewer, "the item registered with the next panel")

    statusnotifier.click(connection, item, entry_id(connection, item, "Exit"))
    try:
        probe.process.wait(10)
    except subprocess.TimeoutExpired:
        fail("Exit in the menu did not end the program")
    if not probe.said("triggered Exit"):
        fail("Exit was not the item triggered")


def without_panel(options):
    if options is not None:
        start_watcher(*options)
    connection = statusnotifier.session()
    probe = Probe()
    probe.command("available")
    if not probe.said("available 0"):
        fail("a panel is said to take status icons")
    probe.command("lines " + "|".join(LINES))
    probe.command("show")
    probe.command("made")
    if not probe.said("made 1"):
        fail("showing did not make the icon")
    time.sleep(1)
    if registered(connection):
        fail("an item registered without a panel")
    probe.command("hide")
    probe.process.stdin.close()
    if probe.process.wait(10) != 0:
        fail("the program ended with status %d" % probe.process.returncode)


try:
    if mode == "watcher":
        with_panel()
    elif mode == "nohost":
        without_panel(["--no-host"])
    elif mode == "nowatcher":
        without_panel(None)
    else:
        fail("no such mode: " + mode)
finally:
    for process in started:
        if process.poll() is None:
            process.terminate()
            process.wait(10)
print("PASS " + mode)
