#include "sound.h"

#include "canberralibrary.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QTemporaryFile>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace toolkit {

namespace {

void AppendLittleEndian(QByteArray& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The system bell, where there is a window system to ring it.
void RingBell() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QApplication::beep();
    }
}

}  // namespace

QByteArray BuiltInChimeWave() {
    constexpr int kRate = 22050;
    struct Tone {
        double hertz;
        double seconds;
    };
    constexpr Tone kTones[] = {{1046.5, 0.6}, {784.0, 0.6}};  // C6, then G5

    std::vector<std::int16_t> samples;
    for (const Tone& tone : kTones) {
        const int count = static_cast<int>(tone.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::min(1.0, t / 0.005);  // no click at the start
            const double envelope = attack * std::exp(-4.0 * t);
            const double value = 0.6 * envelope * std::sin(2.0 * std::numbers::pi * tone.hertz * t);
            samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
        }
    }

    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    QByteArray wave;
    wave.append("RIFF");
    AppendLittleEndian(wave, 36 + dataBytes, 4);
    wave.append("WAVE");
    wave.append("fmt ");
    AppendLittleEndian(wave, 16, 4);           // size of the format chunk
    AppendLittleEndian(wave, 1, 2);            // PCM
    AppendLittleEndian(wave, 1, 2);            // mono
    AppendLittleEndian(wave, kRate, 4);        // samples per second
    AppendLittleEndian(wave, kRate * 2, 4);    // bytes per second
    AppendLittleEndian(wave, 2, 2);            // bytes per frame
    AppendLittleEndian(wave, 16, 2);           // bits per sample
    wave.append("data");
    AppendLittleEndian(wave, dataBytes, 4);
    for (std::int16_t sample : samples) AppendLittleEndian(wave, static_cast<std::uint16_t>(sample), 2);
    return wave;
}

// --- CanberraWavePlayer ---------------------------------------------------

struct CanberraWavePlayer::Impl {
    std::string themeEventId;
    const CanberraLibrary* canberra = nullptr;  // loaded by the first Open
    ca_context* context = nullptr;
    // Id of the sound playing now, 0 when none. Cleared by the finished
    // callback, which libcanberra calls on its own thread; the atomic is the
    // only thing that callback touches.
    std::atomic<std::uint32_t> playingId{0};
    std::uint32_t lastId = 0;
    std::unique_ptr<QTemporaryFile> chimeFile;

    static void Finished(ca_context*, std::uint32_t id, int /*error*/, void* userdata) {
        auto* playing = static_cast<std::atomic<std::uint32_t>*>(userdata);
        std::uint32_t expected = id;
        playing->compare_exchange_strong(expected, 0);
    }

    bool Open() {
        if (context != nullptr) return true;
        if (canberra == nullptr) canberra = LoadCanberra();
        if (canberra == nullptr) return false;
        if (canberra->contextCreate(&context) != CA_SUCCESS) {
            context = nullptr;
            return false;
        }
        // The user's sound server only: without one the bell rings.
        canberra->contextSetDriver(context, "pulse");
        canberra->contextChangeProps(context, CA_PROP_APPLICATION_NAME, "Varnelo",
                                CA_PROP_APPLICATION_ID, "varnelo", nullptr);
        if (canberra->contextOpen(context) != CA_SUCCESS) {
            Close();
            return false;
        }
        return true;
    }

    void Close() {
        if (context == nullptr) return;
        canberra->contextDestroy(context);  // cancels what still plays
        context = nullptr;
        playingId.store(0);
    }

    // Starts one sound described by a property (a file or a theme event).
    bool Start(const char* key, const QByteArray& value) {
        ca_proplist* properties = nullptr;
        if (canberra->proplistCreate(&properties) != CA_SUCCESS) return false;
        // In the role of an event sound, so the desktop's volume per role
        // and its do-not-disturb rules treat it as one. The alarm clock's
        // event id goes only with the desktop's alarm sound itself: given
        // with a file, libcanberra plays the theme's sound in its place.
        canberra->proplistSets(properties, CA_PROP_MEDIA_ROLE, "event");
        canberra->proplistSets(properties, key, value.constData());
        canberra->proplistSets(properties, CA_PROP_EVENT_DESCRIPTION, "Wakeup call");
        // Read the file anew on every play, so an edited alarm.wav is heard.
        canberra->proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");

        if (++lastId == 0) lastId = 1;
        const std::uint32_t id = lastId;
        // Marked as playing before it starts: a very short sound may finish
        // before ca_context_play_full returns.
        playingId.store(id);
        const int result = canberra->contextPlayFull(context, id, properties, &Finished, &playingId);
        canberra->proplistDestroy(properties);
        if (result != CA_SUCCESS) {
            std::uint32_t expected = id;
            playingId.compare_exchange_strong(expected, 0);
            return false;
        }
        return true;
    }

    QByteArray ChimePath() {
        if (!chimeFile) {
            auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/varnelo-chime-XXXXXX.wav");
            const QByteArray wave = BuiltInChimeWave();
            if (!file->open() || file->write(wave) != wave.size() || !file->flush()) return {};
            chimeFile = std::move(file);
        }
        return QFile::encodeName(chimeFile->fileName());
    }

    // The file, else the desktop's alarm sound, else the built-in chime.
    PlayOutcome StartAny(const QByteArray& path) {
        if (Start(CA_PROP_MEDIA_FILENAME, path)) return PlayOutcome::File;
        if (Start(CA_PROP_EVENT_ID, QByteArray::fromStdString(themeEventId))) return PlayOutcome::ThemeAlarm;
        const QByteArray chime = ChimePath();
        if (!chime.isEmpty() && Start(CA_PROP_MEDIA_FILENAME, chime)) return PlayOutcome::Chime;
        return PlayOutcome::Bell;
    }
};

CanberraWavePlayer::CanberraWavePlayer(std::string themeEventId) : impl_(std::make_unique<Impl>()) {
    impl_->themeEventId = std::move(themeEventId);
}

CanberraWavePlayer::~CanberraWavePlayer() { impl_->Close(); }

PlayOutcome CanberraWavePlayer::PlayWave(const QString& path, bool wait) {
    if (path.isEmpty()) return PlayOutcome::NoPath;
    if (wait && IsPlaying()) return PlayOutcome::StillPlaying;
    if (!wait) Stop();

    const QByteArray localPath = QFile::encodeName(path);
    PlayOutcome outcome = PlayOutcome::Bell;
    if (impl_->Open()) outcome = impl_->StartAny(localPath);
    if (outcome == PlayOutcome::Bell) {
        // Nothing played: the server may have gone away or restarted since
        // the connection was opened. Connect once more before giving up.
        impl_->Close();
        if (impl_->Open()) outcome = impl_->StartAny(localPath);
    }
    if (outcome == PlayOutcome::Bell) RingBell();
    return outcome;
}

void CanberraWavePlayer::Stop() {
    const std::uint32_t id = impl_->playingId.exchange(0);
    if (id != 0 && impl_->context != nullptr) impl_->canberra->contextCancel(impl_->context, id);
}

bool CanberraWavePlayer::IsPlaying() const { return impl_->playingId.load() != 0; }

}  // namespace toolkit
