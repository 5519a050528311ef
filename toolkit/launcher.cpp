#include "launcher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace toolkit {

namespace {

// The executable a program name stands for; empty when there is none.
QString ResolveProgram(const QString& program) {
    if (program.isEmpty()) return {};
    if (QFileInfo(program).isAbsolute()) {
        const QFileInfo file(program);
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

bool FakeLauncher::Start(const ProgramCall& call) {
    if (!IsInstalled(call.program)) {
        ++refused_;
        return false;
    }
    started_.push_back(call);
    return true;
}

}  // namespace toolkit
