// Writes a calendar event's file to standard output, for check_calendarevent.py.
// Usage: windowlogic_calendarevent_probe START STAMP UID SUMMARY DESCRIPTION
// (START and STAMP in GMT seconds); a start or stamp that is no number ends
// with status 2.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "windowlogic/calendarevent.h"

namespace {

bool ReadSeconds(std::string_view text, std::int64_t& seconds) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    windowlogic::CalendarEvent event;
    if (argc != 6 || !ReadSeconds(argv[1], event.start) || !ReadSeconds(argv[2], event.stamp)) {
        std::fputs("usage: windowlogic_calendarevent_probe START STAMP UID SUMMARY DESCRIPTION\n", stderr);
        return 2;
    }
    event.uid = argv[3];
    event.summary = argv[4];
    event.description = argv[5];
    const std::string file = windowlogic::CalendarFile(event);
    std::fwrite(file.data(), 1, file.size(), stdout);
    return 0;
}
