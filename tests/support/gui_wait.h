// Waiting for timer effects in window tests.
#pragma once

#include <functional>

namespace testsupport {

// Runs the event loop until the condition holds or the time is up; returns
// whether it held.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs the event loop for the given time.
void ProcessEventsFor(int ms);

}  // namespace testsupport
