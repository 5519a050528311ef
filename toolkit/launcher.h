// Starting outside programs, the one seam between Varnelo and the host's
// program launching. A program is started directly with its own argument list,
// never through a shell, and runs on detached from Varnelo; a program that is
// not installed is simply not started.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace toolkit {

// A program and its arguments, as handed to Launcher::Start.
struct ProgramCall {
    QString program;  // a name looked up on PATH, or an absolute path
    QStringList arguments;

    friend bool operator==(const ProgramCall&, const ProgramCall&) = default;
};

class Launcher {
public:
    virtual ~Launcher() = default;
    // Whether the program can be started: an executable file on PATH, or at
    // the absolute path given.
    virtual bool IsInstalled(const QString& program) const = 0;
    // Starts the program detached, with the arguments exactly as given; false
    // when it is not installed or could not be started.
    virtual bool Start(const ProgramCall& call) = 0;
};

// The host's own launcher: QProcess::startDetached on the resolved path.
class ProcessLauncher final : public Launcher {
public:
    bool IsInstalled(const QString& program) const override;
    bool Start(const ProgramCall& call) override;
};

// A launcher for tests: nothing runs; the programs named installed "start"
// and every call that did is recorded in order.
class FakeLauncher final : public Launcher {
public:
    explicit FakeLauncher(QStringList installed = {}) : installed_(std::move(installed)) {}
    void Install(const QString& program) { installed_.append(program); }

    bool IsInstalled(const QString& program) const override { return installed_.contains(program); }
    bool Start(const ProgramCall& call) override;

    // Calls that started, oldest first.
    const std::vector<ProgramCall>& Started() const { return started_; }
    // Calls refused because their program was not installed.
    int Refused() const { return refused_; }

private:
    QStringList installed_;
    std::vector<ProgramCall> started_;
    int refused_ = 0;
};

}  // namespace toolkit
