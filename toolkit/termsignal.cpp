#include "termsignal.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace toolkit {

namespace {

// The socket pair's write end, for the handler; -1 while no object handles
// TERM. Written by the handler only through write(2), which is safe in it.
volatile sig_atomic_t writeEnd = -1;
struct sigaction previous {};

extern "C" void OnTerm(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pair already holds a TERM not yet read: nothing is lost.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

TermSignal::TermSignal(QObject* parent) : QObject(parent) {
    if (writeEnd != -1) return;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return;
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = OnTerm;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: one TERM is turned into the Qt signal; a second one ends
    // the program as the system would.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    if (sigaction(SIGTERM, &action, &previous) != 0) {
        close(ends[0]);
        close(ends[1]);
        writeEnd = -1;
        return;
    }
    readEnd_ = ends[0];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TermSignal::Drain);
}

TermSignal::~TermSignal() {
    if (notifier_ == nullptr) return;
    sigaction(SIGTERM, &previous, nullptr);
    const int end = writeEnd;
    writeEnd = -1;
    close(end);
    delete notifier_;
    close(readEnd_);
}

void TermSignal::Drain() {
    char bytes[64];
    bool came = false;
    while (read(readEnd_, bytes, sizeof bytes) > 0) came = true;
    if (came) emit terminationRequested();
}

}  // namespace toolkit
