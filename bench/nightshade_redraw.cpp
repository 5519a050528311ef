// CPU time of one redraw of the map with its night shading at 1x: the sun's
// position, the shading of the 600 x 300 world rows, its image, and the map
// picture (a pixmap, as the map's widget holds it) painted with the shading
// over it, as the widget paints them. Runs on Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
// Runs the redraw for 1440 moments a minute apart through one day of each of
// the solstices and an equinox, and prints the median, the 95th percentile
// and the slowest; fails (exit 1) when the 95th percentile is over the target
// of 2 ms (the slowest few follow what else the machine is doing).
// Usage: varnelo_bench_nightshade
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "windowlogic/nightshade.h"
#include "mainwindow/nightshadeimage.h"
#include "timecalc/instant.h"
#include "timecalc/sunposition.h"

namespace {

constexpr double kTargetMs = 2.0;

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const QPixmap map(QStringLiteral(":/map.bmp"));
    if (map.isNull()) {
        std::fprintf(stderr, "no map picture\n");
        return 2;
    }
    QImage frame(map.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (const std::int64_t day : {timecalc::DaysFromCivil(2026, 6, 21), timecalc::DaysFromCivil(2026, 9, 23),
                                   timecalc::DaysFromCivil(2026, 12, 21)}) {
        for (std::int64_t minute = 0; minute < 1440; ++minute) {
            const double began = CpuMs();
            const timecalc::SunPosition sun = timecalc::SunPositionAt(day * timecalc::kSecondsPerDay +
                                                                      minute * timecalc::kSecondsPerMinute);
            const QImage shading = mainwindow::NightShadeImage(windowlogic::NightShade(sun, 1), 1);
            QPainter painter(&frame);
            painter.drawPixmap(0, 0, map);
            painter.drawImage(0, 0, shading);
            painter.end();
            times.push_back(CpuMs() - began);
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    const double percentile95 = times[times.size() * 95 / 100];
    std::printf("night shading redraw at 1x, CPU per redraw over %zu moments: median %.3f ms, 95th percentile "
                "%.3f ms, slowest %.3f ms (target: 95th percentile within %.1f ms)\n",
                times.size(), median, percentile95, times.back(), kTargetMs);
    return percentile95 <= kTargetMs ? 0 : 1;
}
