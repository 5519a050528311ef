// The lines of the status icon in the desktop's panel, its tooltip and its
// menu's inactive lines: the selected place, then each pinned place, each
// with its time now, the pinned ones with their band:
//   Tokyo 23:00
//   Chicago 08:00, working hours
// They follow the present, never the moment the window shows, and are
// worked out again only when the present's minute turns or what they show
// changed; nothing at all while the icon is off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "place.h"
#include "words.h"

namespace toolkit {
class WorkWeek;
class ZoneDatabase;
}  // namespace toolkit

namespace windowlogic {

class PanelLines {
public:
    // `places` is the window's list; it and the services must outlive this.
    PanelLines(const std::vector<Place>& places, toolkit::ZoneDatabase& zones, toolkit::WorkWeek& workWeek,
               const Words& words)
        : places_(places), zones_(zones), workWeek_(workWeek), words_(words) {}

    // The lines at the present `now` (GMT seconds) for the selected place
    // (-1: none) and the pins (place indices in pin order; the selected one
    // not repeated), in the hour-and-minute pattern. Off: no lines, and
    // nothing worked out. Indices outside the list are left out.
    const std::vector<std::string>& Show(bool on, std::int64_t now, int selected, const std::vector<int>& pins,
                                         const std::string& hourMinutePattern);

private:
    std::string Line(int index, std::int64_t now, const std::string& pattern, bool withBand) const;

    const std::vector<Place>& places_;
    toolkit::ZoneDatabase& zones_;
    toolkit::WorkWeek& workWeek_;
    const Words& words_;
    std::vector<std::string> lines_;
    // What the lines were last worked out for.
    struct Shown {
        bool valid = false;
        bool on = false;
        std::int64_t minute = 0;
        int selected = -1;
        std::vector<int> pins;
        std::string pattern;
    } shown_;
};

}  // namespace windowlogic
