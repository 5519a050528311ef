// Starting outside programs, the one seam between Varnelo and the host's
// program launching. A program is started directly with its own argument list,
// never through a shell, and runs on detached from Varnelo; a program that is
// not installed is simply not started. A watched start also reports, later,
// a program that ends in failure.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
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
    // Starts the program as Start does and, should it end with a non-zero
    // status or by a signal, calls onFailure from the event loop. The program
    // is never stopped by Varnelo, not even when Varnelo ends first.
    virtual bool StartWatched(const ProgramCall& call, std::function<void()> onFailure) = 0;
};

// The host's own launcher: QProcess::startDetached on the resolved path; a
// watched program is spawned as a child and its end looked for every 200 ms.
class ProcessLauncher final : public Launcher {
public:
    bool IsInstalled(const QString& program) const override;
    bool Start(const ProgramCall& call) override;
    bool StartWatched(const ProgramCall& call, std::function<void()> onFailure) override;
};

}  // namespace toolkit
