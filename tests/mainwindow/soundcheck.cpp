/*
 * Records what the private sound server plays and measures WAV files, both by running command-line
 * tools as child processes. MonitorRecording starts parecord on the monitor source in its
 * constructor, and Stop, called directly or by the destructor, interrupts it so the file is
 * finished before it is read. SoundSpans reads sox's text dump of the first channel in 10 ms
 * windows, and LevelOf picks two figures from sox's stat report over a trimmed stretch.
 */
#include "soundcheck.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <csignal>

namespace soundcheck {

namespace {

// Runs sox and returns its standard output and error, or nothing on failure.
std::optional<QByteArray> RunSox(const QStringList& arguments, bool wantStdout) {
    // Merged channels put sox's standard error into what readAllStandardOutput returns, which is
    // where stat writes its report; the dat dump keeps them apart so messages do not mix with the
    // samples.
    QProcess sox;
    sox.setProcessChannelMode(wantStdout ? QProcess::SeparateChannels : QProcess::MergedChannels);
    sox.start(QStringLiteral("sox"), arguments);
    // A run over 60 s, a crash or a non-zero exit all count as failure; the kill and short wait
    // leave no sox running.
    if (!sox.waitForFinished(60000) || sox.exitStatus() != QProcess::NormalExit || sox.exitCode() != 0) {
        sox.kill();
        sox.waitForFinished(1000);
        return std::nullopt;
    }
    return sox.readAllStandardOutput();
}

std::optional<double> StatValue(const QByteArray& stat, const char* name) {
    // The name is escaped and matched literally, its run of spaces included, so "Maximum
    // amplitude:     0.5" gives 0.5; only digits, dots and a leading minus are taken.
    const QRegularExpression line(QStringLiteral("%1:\\s*(-?[0-9.]+)").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(stat));
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble();
}

}  // namespace

QString MonitorSource() { return qEnvironmentVariable("VARNELO_TEST_MONITOR"); }

MonitorRecording::MonitorRecording(const QString& wavPath) {
    parecord_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    parecord_.start(QStringLiteral("parecord"),
                    {QStringLiteral("--latency-msec=20"), QStringLiteral("--device=") + MonitorSource(),
                     QStringLiteral("--file-format=wav"), wavPath});
    started_ = parecord_.waitForStarted(5000);
}

MonitorRecording::~MonitorRecording() { Stop(); }

bool MonitorRecording::Stop() {
    if (!started_) return false;
    // Cleared first, so the destructor's call after an explicit Stop returns false at once instead
    // of signalling again.
    started_ = false;
    // parecord finishes the file on an interrupt.
    ::kill(static_cast<pid_t>(parecord_.processId()), SIGINT);
    if (parecord_.waitForFinished(5000)) return parecord_.exitStatus() == QProcess::NormalExit;
    parecord_.kill();
    parecord_.waitForFinished(1000);
    return false;
}

std::optional<std::vector<Span>> SoundSpans(const QString& wavPath, double threshold, double mergeGap) {
    // One text line per frame: time, then the first channel's value.
    const std::optional<QByteArray> dat =
        RunSox({wavPath, QStringLiteral("-t"), QStringLiteral("dat"), QStringLiteral("-"), QStringLiteral("remix"),
                QStringLiteral("1")},
               true);
    if (!dat) return std::nullopt;

    constexpr double kWindow = 0.010;
    std::vector<Span> spans;
    double windowStart = 0;
    double windowPeak = 0;
    double lastTime = 0;
    // A window counts only if its peak exceeds the threshold, and it joins the last span when the
    // gap from that span's end to its start is under mergeGap. With mergeGap 0.1, a span ending at
    // 1.00 and a loud window from 1.05 to 1.06 give one span to 1.06; a window from 1.20 starts a
    // new span.
    auto closeWindow = [&](double windowEnd) {
        if (windowPeak <= threshold) return;
        if (!spans.empty() && windowStart - spans.back().end < mergeGap) {
            spans.back().end = windowEnd;
        } else {
            spans.push_back({windowStart, windowEnd});
        }
    };
    for (const QByteArray& line : dat->split('\n')) {
        if (line.isEmpty() || line.startsWith(';')) continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2) continue;
        const double time = fields[0].toDouble();
        const double value = std::fabs(fields[1].toDouble());
        // A window closes on the first sample 10 ms or more after its start, and that sample opens
        // the next window.
        if (time - windowStart >= kWindow) {
            closeWindow(time);
            windowStart = time;
            windowPeak = 0;
        }
        windowPeak = std::max(windowPeak, value);
        lastTime = time;
    }
    closeWindow(lastTime);
    return spans;
}

std::optional<Level> LevelOf(const QString& wavPath, double start, double end) {
    const std::optional<QByteArray> stat =
        RunSox({wavPath, QStringLiteral("-n"), QStringLiteral("remix"), QStringLiteral("1"), QStringLiteral("trim"),
                QString::number(start, 'f', 3), QStringLiteral("=") + QString::number(end, 'f', 3),
                QStringLiteral("stat")},
               false);
    if (!stat) return std::nullopt;
    const std::optional<double> peak = StatValue(*stat, "Maximum amplitude");
    const std::optional<double> rms = StatValue(*stat, "RMS     amplitude");
    if (!peak || !rms) return std::nullopt;
    return Level{*peak, *rms};
}

}  // namespace soundcheck
