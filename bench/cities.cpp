// The find box's figures: its first opening (libgeonames opened, its cities
// read, and the index built over them, all of which happen off the window's
// thread before the first results can show) and one keystroke's search, with
// the memory the index holds. Each keystroke of a few names typed a letter
// at a time is one search.
// Prints the first opening's wall-clock and CPU time, then those of four
// more readings and buildings (the library already open), the median, 95th
// percentile and slowest search, and the memory; fails (exit 1) when the
// 95th percentile of the searches is over the target of 5 ms.
// Usage: varnelo_bench_cities [language]   (the program's language, "de"; default English)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

#include "toolkit/citydata.h"
#include "toolkit/searchfold.h"
#include "windowlogic/cityindex.h"

namespace {

constexpr double kTargetMs = 5.0;

double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The process's private memory (RssAnon), KiB.
long RssAnonKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "RssAnon:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

struct Opening {
    double wallMs;
    double cpuMs;
    windowlogic::CityIndex index;
};

Opening Open(const std::string& language) {
    const double wall = WallMs();
    const double cpu = CpuMs();
    std::optional<std::vector<toolkit::City>> cities = toolkit::GeonamesCityData(language).Cities();
    if (!cities) {
        std::fprintf(stderr, "The city data is not installed (libgeonames0).\n");
        std::exit(2);
    }
    windowlogic::CityIndex index(*cities, toolkit::FoldForSearch);
    return {WallMs() - wall, CpuMs() - cpu, std::move(index)};
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string language = argc > 1 ? argv[1] : "";
    const long before = RssAnonKiB();
    Opening first = Open(language);
    const long after = RssAnonKiB();
    std::printf("first opening (library opened, %zu cities read, index built): %.1f ms, CPU %.1f ms\n",
                first.index.Size(), first.wallMs, first.cpuMs);
    malloc_trim(0);
    const long trimmed = RssAnonKiB();
    std::printf("index: %zu KiB held; private memory (RssAnon) %ld KiB before the first opening, %ld KiB after it "
                "(+%ld), %ld KiB (+%ld) once the freed heap is given back (malloc_trim)\n",
                first.index.MemoryBytes() / 1024, before, after, after - before, trimmed, trimmed - before);

    std::vector<double> again;
    std::vector<double> againCpu;
    for (int k = 0; k < 4; ++k) {
        const Opening opening = Open(language);
        again.push_back(opening.wallMs);
        againCpu.push_back(opening.cpuMs);
    }
    std::sort(again.begin(), again.end());
    std::sort(againCpu.begin(), againCpu.end());
    std::printf("again, the library open: %.1f to %.1f ms, CPU %.1f to %.1f ms\n", again.front(), again.back(),
                againCpu.front(), againCpu.back());

    const char* const names[] = {"Milwaukee", "Springfield", "sao paulo", "New York", "München", "Kraków", "a",
                                 "st petersburg", "Zürich", "los angeles", "Ho Chi Minh City", "xyz"};
    std::vector<double> times;
    std::size_t shown = 0;
    for (int round = 0; round < 20; ++round) {
        for (const char* name : names) {
            const std::string whole(name);
            for (std::size_t length = 1; length <= whole.size(); ++length) {
                const std::string typed = whole.substr(0, length);
                const double began = CpuMs();
                shown += first.index.Find(typed).size();
                times.push_back(CpuMs() - began);
            }
        }
    }
    std::sort(times.begin(), times.end());
    const double p95 = times[times.size() * 95 / 100];
    std::printf("one keystroke's search (%zu searches, %zu results): median %.3f ms, 95%% %.3f ms, slowest %.3f ms "
                "(target %.0f ms)\n",
                times.size(), shown, times[times.size() / 2], p95, times.back(), kTargetMs);
    return p95 <= kTargetMs ? 0 : 1;
}
