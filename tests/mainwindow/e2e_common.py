"""What the end-to-end scripts of this folder share: failing with a message,
waiting for a condition (tests/support/e2e_checks.py), and finding the
program on the accessibility bus (AT-SPI). The scripts run from this folder,
so they import it by name."""
import os
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from e2e_checks import Checks  # noqa: E402


_checks = Checks()


def fail(message):
    _checks.fail(message)


def wait_for(condition, seconds=10.0, what="a condition"):
    return _checks.wait_for(condition, what, seconds)


def application():
    """The program's object on the accessibility bus; None until it is there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        found = desktop.getChildAtIndex(index)
        if found is not None and found.name.lower().startswith("varnelo"):
            return found
    return None
