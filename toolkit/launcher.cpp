/*
 * Resolves a program name to an executable file, then starts it with QProcess::startDetached or,
 * when watched, with posix_spawn plus a timer that reaps the child. Both starts go through
 * ResolveProgram first, so a refused or missing program is never started and the call returns
 * false.
 */
#include "launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace toolkit {

namespace {

// The executable a program name stands for; empty when there is none.
QString ResolveProgram(const QString& program) {
    if (program.isEmpty()) return {};
    if (QFileInfo(program).isAbsolute()) {
        const QFileInfo file(program);
        // An absolute path counts only as an executable regular file; PATH is not searched for it.
        return file.isFile() && file.isExecutable() ? program : QString();
    }
    if (program.contains(u'/')) return {};  // relative paths depend on the working folder: refused
    return QStandardPaths::findExecutable(program);
}

}  // namespace

bool ProcessLauncher::IsInstalled(const QString& program) const { return !ResolveProgram(program).isEmpty(); }

bool ProcessLauncher::Start(const ProgramCall& call) {
    const QString executable = ResolveProgram(call.program);
    if (executable.isEmpty()) return false;
    return QProcess::startDetached(executable, call.arguments);
}

bool ProcessLauncher::StartWatched(const ProgramCall& call, std::function<void()> onFailure) {
    const QString executable = ResolveProgram(call.program);
    if (executable.isEmpty()) return false;
    // texts owns every argument's bytes and is complete before argv takes pointers into it, so no
    // later push moves them before posix_spawn.
    std::vector<QByteArray> texts{QFile::encodeName(executable)};
    for (const QString& argument : call.arguments) texts.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, texts.front().constData(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // Without an application object there is no watch: the child is not reaped and no failure is
    // reported.
    if (QCoreApplication::instance() == nullptr) return true;
    // Looked for from the event loop; a program still running when Varnelo
    // ends runs on.
    auto* watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(200);
    QObject::connect(watch, &QTimer::timeout, watch, [watch, child, onFailure = std::move(onFailure)] {
        int status = 0;
        // WNOHANG returns at once, 0 while the child runs; any other result ends the watch, and a
        // waitpid error counts as failure like a nonzero exit or a signal.
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) return;
        watch->stop();
        watch->deleteLater();
        const bool succeeded = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded && onFailure) onFailure();
    });
    watch->start();
    return true;
}

}  // namespace toolkit
