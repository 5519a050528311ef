// Wave playback for the wakeup call and its sound test, through the desktop's
// own sound server. The window plays through the WavePlayer seam; the real
// player speaks to the server with libcanberra, tests use FakeWavePlayer.
//
// Neither mode ever blocks the caller: the alarm's sound plays while the
// window goes on reacting, and Stop() silences it at once. Every sound goes
// to the server in the role of an event ("media.role" event), and the
// desktop's alarm sound as the alarm clock's event ("event.id"
// alarm-clock-elapsed), so the desktop's volume per role and do-not-disturb
// rules apply to it.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace toolkit {

// What a PlayWave call did.
enum class PlayOutcome {
    NoPath,        // the path was empty: nothing done
    StillPlaying,  // played with waiting while a sound still plays: nothing done
    File,          // the file itself started
    ThemeAlarm,    // the file could not be played: the desktop's alarm sound started
    Chime,         // neither could: the chime built into the program started
    Bell,          // no sound could be played (no sound server): the system bell rang
};

// The freedesktop sound theme's name of the desktop's alarm sound.
inline constexpr const char* kThemeAlarmEventId = "alarm-clock-elapsed";

class WavePlayer {
public:
    virtual ~WavePlayer() = default;

    // Plays a wave file and returns at once.
    //   wait == false: cuts off any sound still playing and starts at once.
    //   wait == true:  never cuts off or overlaps a sound still playing; if one
    //                  is playing it returns without playing, otherwise the whole
    //                  file plays to its end (unless Stop() is called).
    // A file that is missing or unreadable plays the desktop's alarm sound
    // instead, else a built-in chime; with no sound at all the bell rings.
    virtual PlayOutcome PlayWave(const QString& path, bool wait) = 0;

    // Silences the sound playing now, if any.
    virtual void Stop() = 0;

    // Whether a sound started here is still playing.
    virtual bool IsPlaying() const = 0;
};

// The desktop sound server, reached through libcanberra's PulseAudio backend
// (PipeWire desktops serve the same protocol). The library is loaded and the
// connection opened on the first play; the connection is opened again after
// it was lost.
class CanberraWavePlayer final : public WavePlayer {
public:
    // themeEventId: the sound theme's event played when the file cannot be.
    explicit CanberraWavePlayer(std::string themeEventId = kThemeAlarmEventId);
    ~CanberraWavePlayer() override;
    CanberraWavePlayer(const CanberraWavePlayer&) = delete;
    CanberraWavePlayer& operator=(const CanberraWavePlayer&) = delete;

    PlayOutcome PlayWave(const QString& path, bool wait) override;
    void Stop() override;
    bool IsPlaying() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The chime built into the program: a complete RIFF/WAVE file (16-bit mono
// PCM), two falling bell tones of about 1.2 s in all.
QByteArray BuiltInChimeWave();

}  // namespace toolkit
