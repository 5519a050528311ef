"""Failing with a message and waiting for a condition, as every end-to-end
script of the program does: a failure prints its message and the last lines
of the script's logs, stops the processes the script started, and exits
with status 1."""
import os
import sys
import time


class Checks:
    def __init__(self, work=None, logs=(), started=None, tail=30):
        self.work = work            # the folder of the logs
        self.logs = logs            # their names, printed on a failure
        self.started = started if started is not None else []  # processes to stop
        self.tail = tail

    def fail(self, message):
        print("FAIL: " + message, file=sys.stderr)
        for name in self.logs:
            path = os.path.join(self.work, name)
            if os.path.exists(path):
                with open(path, encoding="utf-8", errors="replace") as log:
                    for line in log.read().splitlines()[-self.tail:]:
                        print("  %s: %s" % (name, line), file=sys.stderr)
        for process in self.started:
            if process.poll() is None:
                process.kill()
        sys.exit(1)

    def wait_for(self, condition, what="a condition", seconds=10.0):
        """The condition's first true value, asked every 0.1 s; fails after `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        self.fail("waited %.0f s for %s" % (seconds, what))
