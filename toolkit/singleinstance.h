// One running program per user: a second start asks the running one to show
// its window and ends, instead of opening another window over the same
// settings. The running one holds a lock file and listens on a local socket,
// both in a folder only its user can enter; the lock goes with the process,
// so whatever a crashed one left behind never blocks the next start.
#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QSocketNotifier;

namespace toolkit {

class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Start {
        First,        // this start is the running program: it hears showRequested
        AnotherRuns,  // another start of this user runs and was asked to show its window: end this one
        Alone,        // no private folder to meet in: run on without the seam, as before
    };

    // `folder`: where the lock file "<name>.lock" and the socket
    // "<name>.socket" are kept (DefaultFolder() in the program). Nothing is
    // touched before Claim.
    explicit SingleInstance(QString folder, QString name = QStringLiteral("varnelo"), QObject* parent = nullptr);
    // Closes the socket and removes it; the lock goes with its file's closing.
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Once, before anything else of the program's start (the settings
    // included). Alone when the folder is not a folder of this user's that
    // nobody else may enter (another user's, a link, group or others
    // allowed in), or cannot be used; AnotherRuns when the lock is held and
    // the one holding it took the request within 2 s; else First, listening.
    // A start that finds the lock held but nobody listening within 2 s runs
    // Alone.
    Start Claim();

    // $XDG_RUNTIME_DIR when it is this user's own folder (0700, as the
    // desktop makes it); else "$TMPDIR/varnelo-<uid>" (/tmp when TMPDIR is
    // unset), made 0700 if missing. Claim checks whichever it gets.
    static QString DefaultFolder();

signals:
    // A second start asked to see the window. Emitted on the event loop.
    void showRequested();

private:
    struct Request;
    void Accept();
    void Read(Request* request);
    void Drop(Request* request);

    QString folder_;
    QString name_;
    int lock_ = -1;
    int listener_ = -1;
    QSocketNotifier* listening_ = nullptr;
    std::vector<Request*> requests_;
};

}  // namespace toolkit
