/*
 * Drives the Qt event loop from test code in short slices, so timers, posted events and other
 * threads can act while a test waits. LookAtModal builds on WaitUntil to find a modal window that
 * opens without a loop of its own.
 */
#include "gui_wait.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace testsupport {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // The condition is asked once more after the deadline, so a state reached in the last
        // slice still counts.
        if (deadline.hasExpired()) return condition();
        // Each turn handles events for up to 10 ms, then sleeps 5 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

void ProcessEventsFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

bool LookAtModal(QAction& opener, const std::function<void(QWidget&)>& look) {
    opener.trigger();  // opens it window-modal and returns
    QWidget* modal = nullptr;
    // The assignment inside the condition keeps the modal found, for look.
    if (!WaitUntil([&modal] { return (modal = QApplication::activeModalWidget()) != nullptr; })) return false;
    look(*modal);
    modal->close();
    // A window released on closing goes at the next turn of the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

}  // namespace testsupport
