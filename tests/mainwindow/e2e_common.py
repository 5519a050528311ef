"""What the end-to-end scripts of this folder share: failing with a message,
waiting for a condition, and finding the program on the accessibility bus
(AT-SPI). The scripts run from this folder, so they import it by name."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, seconds=10.0, what="a condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail("waited %.0f s for %s" % (seconds, what))


def application():
    """The program's object on the accessibility bus; None until it is there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        found = desktop.getChildAtIndex(index)
        if found is not None and found.name.lower().startswith("varnelo"):
            return found
    return None
