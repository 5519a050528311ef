// Waiting for timer effects in window tests.
#pragma once

#include <functional>

class QAction;
class QWidget;

namespace testsupport {

// Runs the event loop until the condition holds or the time is up; returns
// whether it held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop for the given time.
void ProcessEventsFor(int ms);

// Triggers `opener`, whose command opens a modal window (window-modal, with
// no loop of its own); runs `look` on that window once it is open, then
// closes it. Returns whether a modal window opened.
bool LookAtModal(QAction& opener, const std::function<void(QWidget&)>& look);

}  // namespace testsupport
