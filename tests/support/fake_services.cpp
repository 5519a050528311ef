/*
 * Implements the recording fakes of the host services. The launcher starts only programs in its
 * installed list, keeping each started call in order and counting refused ones. The settings store
 * keeps single texts and lists in two separate maps keyed by application, section and key, so a
 * value saved with SaveSetting is never read back by GetSettingList. The wave player logs every
 * request with its outcome.
 */
#include "fake_services.h"

#include <utility>

namespace testsupport {

// A refused start leaves the earlier failure callback in place; only a successful watched start
// replaces it.
bool FakeLauncher::StartWatched(const ProgramCall& call, std::function<void()> onFailure) {
    if (!Start(call)) return false;
    lastFailure_ = std::move(onFailure);
    return true;
}

void FakeLauncher::FailLastWatched() {
    // std::exchange empties the slot before the callback runs, so a second call does nothing, and
    // a callback that starts a new watched program keeps that program's callback.
    if (lastFailure_) std::exchange(lastFailure_, nullptr)();
}

bool FakeLauncher::Start(const ProgramCall& call) {
    if (!IsInstalled(call.program)) {
        ++refused_;
        return false;
    }
    started_.push_back(call);
    return true;
}

std::optional<QString> MemorySettingsStore::GetSetting(const QString& application, const QString& section,
                                                       const QString& key) {
    const auto found = values_.find({application, section, key});
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettingsStore::SaveSetting(const QString& application, const QString& section, const QString& key,
                                      const QString& value) {
    // Saving under an existing key overwrites it.
    values_[{application, section, key}] = value;
}

std::optional<QStringList> MemorySettingsStore::GetSettingList(const QString& application, const QString& section,
                                                               const QString& key) {
    const auto found = lists_.find({application, section, key});
    if (found == lists_.end()) return std::nullopt;
    return found->second;
}

void MemorySettingsStore::SaveSettingList(const QString& application, const QString& section, const QString& key,
                                          const QStringList& values) {
    lists_[{application, section, key}] = values;
}

bool MemorySettingsStore::Flush() {
    ++flushes_;
    return true;
}

// An empty path is NoPath even while a sound plays; a waiting call during a sound is StillPlaying
// and leaves it playing; refused calls are logged too.
PlayOutcome FakeWavePlayer::PlayWave(const QString& path, bool wait) {
    PlayOutcome outcome = PlayOutcome::File;
    if (path.isEmpty()) {
        outcome = PlayOutcome::NoPath;
    } else if (wait && playing_) {
        outcome = PlayOutcome::StillPlaying;
    } else {
        playing_ = true;
    }
    calls_.push_back({path, wait, outcome});
    return outcome;
}

void FakeWavePlayer::Stop() {
    ++stops_;
    playing_ = false;
}

}  // namespace testsupport
