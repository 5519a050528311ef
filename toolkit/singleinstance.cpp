#include "singleinstance.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace toolkit {

namespace {

constexpr char kShow[] = "show\n";
constexpr std::size_t kLongestRequest = 64;  // octets; a longer one is dropped
constexpr int kMostRequests = 8;             // waiting at once; more are turned away
constexpr int kRequestMilliseconds = 2000;   // for a request to arrive whole
constexpr int kTries = 20;                   // to reach the running one, ...
constexpr unsigned kTryMicroseconds = 100000;  // ... this far apart: 2 s

// A folder of this user's that nobody else may enter: not a link, owned by
// this user, no access for group or others.
bool IsPrivateFolder(const QByteArray& path) {
    struct stat status {};
    if (path.isEmpty() || path[0] != '/' || lstat(path.constData(), &status) != 0) return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

// The socket's address, if its path fits.
bool AddressOf(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

bool PeerIsThisUser(int socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == geteuid();
}

// Asks the one listening at `address` to show its window: true once the
// request is on its way to a program of this user's.
bool AskToShow(const sockaddr_un& address) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return false;
    bool asked = false;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && PeerIsThisUser(socket)) {
        asked = send(socket, kShow, sizeof kShow - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kShow - 1);
    }
    close(socket);
    return asked;
}

}  // namespace

struct SingleInstance::Request {
    int socket = -1;
    QSocketNotifier* notifier = nullptr;
    QTimer* timer = nullptr;
    QByteArray text;
};

SingleInstance::SingleInstance(QString folder, QString name, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    while (!requests_.empty()) Drop(requests_.back());
    if (listener_ >= 0) {
        delete listening_;
        close(listener_);
        // Still this program's while it holds the lock.
        unlink(QFile::encodeName(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".socket")).constData());
    }
    if (lock_ >= 0) close(lock_);
}

SingleInstance::Start SingleInstance::Claim() {
    if (lock_ >= 0) return Start::First;
    const QByteArray folder = QFile::encodeName(folder_);
    if (!IsPrivateFolder(folder)) return Start::Alone;
    const QByteArray lockPath = QFile::encodeName(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".lock"));
    const QByteArray socketPath = QFile::encodeName(folder_ + QLatin1Char('/') + name_ + QStringLiteral(".socket"));
    sockaddr_un address{};
    if (!AddressOf(socketPath, address)) return Start::Alone;

    const int lock = open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lock < 0) return Start::Alone;
    struct stat status {};
    if (fstat(lock, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        close(lock);
        return Start::Alone;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        if (errno != EWOULDBLOCK) return Start::Alone;
        // Another start holds it; it may still be on its way to listening.
        for (int i = 0; i < kTries; ++i) {
            if (AskToShow(address)) return Start::AnotherRuns;
            usleep(kTryMicroseconds);
        }
        return Start::Alone;
    }

    // This start is the one: whatever a crashed one left at the socket's
    // name goes.
    lock_ = lock;
    unlink(socketPath.constData());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) return Start::First;
    if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, kMostRequests) != 0) {
        close(listener);
        return Start::First;  // running, though a second start will not reach it
    }
    listener_ = listener;
    listening_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return Start::First;
}

QString SingleInstance::DefaultFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime)) return QFile::decodeName(runtime);
    QByteArray temporary = qgetenv("TMPDIR");
    if (temporary.isEmpty() || temporary[0] != '/') temporary = "/tmp";
    const QByteArray folder = temporary + "/varnelo-" + QByteArray::number(static_cast<qulonglong>(geteuid()));
    mkdir(folder.constData(), 0700);  // if it is there already, Claim checks whose it is
    return QFile::decodeName(folder);
}

void SingleInstance::Accept() {
    for (;;) {
        const int socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (socket < 0) return;
        if (static_cast<int>(requests_.size()) >= kMostRequests || !PeerIsThisUser(socket)) {
            close(socket);
            continue;
        }
        auto* request = new Request{socket, new QSocketNotifier(socket, QSocketNotifier::Read, this),
                                    new QTimer(this), {}};
        requests_.push_back(request);
        connect(request->notifier, &QSocketNotifier::activated, this, [this, request] { Read(request); });
        request->timer->setSingleShot(true);
        connect(request->timer, &QTimer::timeout, this, [this, request] { Drop(request); });
        request->timer->start(kRequestMilliseconds);
    }
}

void SingleInstance::Read(Request* request) {
    char bytes[kLongestRequest];
    for (;;) {
        const ssize_t size = recv(request->socket, bytes, sizeof bytes, 0);
        if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;  // more to come
        if (size > 0) request->text.append(bytes, size);
        const qsizetype end = request->text.indexOf('\n');
        if (size <= 0 || end >= 0 || request->text.size() > static_cast<qsizetype>(kLongestRequest)) {
            const bool show = end >= 0 && request->text.left(end + 1) == kShow;
            Drop(request);
            if (show) emit showRequested();
            return;
        }
    }
}

void SingleInstance::Drop(Request* request) {
    std::erase(requests_, request);
    // Either may be the one emitting now: they go once it has returned.
    request->notifier->setEnabled(false);
    request->notifier->deleteLater();
    request->timer->stop();
    request->timer->deleteLater();
    close(request->socket);
    delete request;
}

}  // namespace toolkit
