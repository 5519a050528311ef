// Fakes of the host services the window is handed (toolkit/): each does
// nothing outside the process and remembers what it was asked, for tests to
// check what a user or the desktop would have seen.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "toolkit/launcher.h"
#include "toolkit/notifications.h"
#include "toolkit/settingsstore.h"
#include "toolkit/sound.h"

namespace testsupport {

using toolkit::Notification;
using toolkit::PlayOutcome;
using toolkit::ProgramCall;

// A launcher for tests: nothing runs; the programs named installed "start"
// and every call that did is recorded in order.
class FakeLauncher final : public toolkit::Launcher {
public:
    explicit FakeLauncher(QStringList installed = {}) : installed_(std::move(installed)) {}
    void Install(const QString& program) { installed_.append(program); }

    bool IsInstalled(const QString& program) const override { return installed_.contains(program); }
    bool Start(const ProgramCall& call) override;
    bool StartWatched(const ProgramCall& call, std::function<void()> onFailure) override;
    // Lets the last watched program that started end in failure.
    void FailLastWatched();

    // Calls that started, oldest first.
    const std::vector<ProgramCall>& Started() const { return started_; }
    // Calls refused because their program was not installed.
    int Refused() const { return refused_; }

private:
    QStringList installed_;
    std::vector<ProgramCall> started_;
    std::function<void()> lastFailure_;  // of the last watched start
    int refused_ = 0;
};

// A notifier that shows nothing and remembers what it was asked; tests pick
// actions with PickAction.
class FakeNotifier final : public toolkit::Notifier {
public:
    void Show(const Notification& notification) override {
        shown_.push_back(notification);
        showing_ = true;
    }
    void Withdraw() override {
        ++withdrawals_;
        showing_ = false;
    }

    // The user picks the action with this key on the notice shown.
    void PickAction(const QString& key) const {
        if (showing_) RunAction(key);
    }

    const std::vector<Notification>& Shown() const { return shown_; }
    bool Showing() const { return showing_; }
    int Withdrawals() const { return withdrawals_; }

private:
    std::vector<Notification> shown_;
    bool showing_ = false;
    int withdrawals_ = 0;
};

// Texts held in memory; counts flushes.
class MemorySettingsStore final : public toolkit::SettingsStore {
public:
    std::optional<QString> GetSetting(const QString& application, const QString& section,
                                      const QString& key) override;
    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;
    std::optional<QStringList> GetSettingList(const QString& application, const QString& section,
                                              const QString& key) override;
    void SaveSettingList(const QString& application, const QString& section, const QString& key,
                         const QStringList& values) override;
    bool Flush() override;

    void Clear() {
        values_.clear();
        lists_.clear();
    }
    int FlushCount() const { return flushes_; }  // [0:]

private:
    std::map<std::tuple<QString, QString, QString>, QString> values_;
    std::map<std::tuple<QString, QString, QString>, QStringList> lists_;
    int flushes_ = 0;
};

// A player that plays nothing and remembers what it was asked. A started
// sound counts as playing until FinishSound() or Stop().
class FakeWavePlayer final : public toolkit::WavePlayer {
public:
    struct Call {
        QString path;
        bool wait;
        PlayOutcome outcome;
    };

    PlayOutcome PlayWave(const QString& path, bool wait) override;
    void Stop() override;
    bool IsPlaying() const override { return playing_; }

    // The sound started last has reached its end.
    void FinishSound() { playing_ = false; }

    const std::vector<Call>& Calls() const { return calls_; }
    int StopCount() const { return stops_; }
    void ClearCalls() { calls_.clear(); stops_ = 0; }

private:
    std::vector<Call> calls_;
    int stops_ = 0;
    bool playing_ = false;
};

}  // namespace testsupport
