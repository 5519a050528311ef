// Hearing what the program plays: a recording of the private sound server's
// null sink (parecord on its monitor) and measurements of recordings and wave
// files made with sox. Used by the tests that run under with_private_pulse.sh.
#pragma once

#include <QProcess>
#include <QString>

#include <optional>
#include <vector>

namespace soundcheck {

// The monitor source to record, from with_private_pulse.sh; empty when the
// test does not run under it.
QString MonitorSource();

// Records the monitor into a WAV file from construction until Stop() (or
// destruction).
class MonitorRecording {
public:
    explicit MonitorRecording(const QString& wavPath);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    bool Started() const { return started_; }
    // Ends the recording and closes the file; returns whether it did.
    bool Stop();

private:
    QProcess parecord_;
    bool started_ = false;
};

// A stretch of sound, seconds from the start of the file.
struct Span {
    double start;
    double end;
    double Length() const { return end - start; }
};

// Stretches where the first channel's peak over 10 ms windows exceeds the
// threshold (full scale 1.0); quieter gaps shorter than mergeGap seconds do
// not split a stretch. Nothing when sox cannot read the file.
std::optional<std::vector<Span>> SoundSpans(const QString& wavPath, double threshold = 0.02,
                                            double mergeGap = 0.1);

// Level of the first channel between two moments (seconds), from sox's stat.
struct Level {
    double peak;  // maximum amplitude, full scale 1.0
    double rms;
};
std::optional<Level> LevelOf(const QString& wavPath, double start, double end);

}  // namespace soundcheck
