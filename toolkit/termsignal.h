// The TERM signal as a Qt signal: a logout, a shutdown or `kill` asks the
// program to end, and it saves its settings first, as File > Exit does. The
// handler only writes a byte into a socket pair; the event loop reads it and
// emits terminationRequested, so nothing but the write runs inside the
// handler.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace toolkit {

class TermSignal final : public QObject {
    Q_OBJECT

public:
    // Handles TERM from now on, in place of whatever handled it before. One
    // object at a time: while one handles it, another does nothing
    // (Handling() is false). Needs a running event loop to emit.
    explicit TermSignal(QObject* parent = nullptr);
    // Gives TERM back to its handler from before.
    ~TermSignal() override;
    TermSignal(const TermSignal&) = delete;
    TermSignal& operator=(const TermSignal&) = delete;

    bool Handling() const { return notifier_ != nullptr; }

signals:
    // A TERM came; emitted on the event loop's thread. Once: from the first
    // TERM on, the system's own handling is back, so a second TERM ends the
    // program at once, should the first one's saving hang.
    void terminationRequested();

private:
    void Drain();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace toolkit
