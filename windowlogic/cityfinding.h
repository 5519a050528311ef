// The find box's state: whether it is open, and the cities the index found
// for the text typed (cityindex.h), each shown with its region, country and
// time at the present. Which city a chosen result is, for the model to add.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "place.h"
#include "timeboxview.h"
#include "toolkit/citydata.h"

namespace toolkit {
class ZoneDatabase;
}  // namespace toolkit

namespace windowlogic {

class CityFinding {
public:
    // The zones must outlive this.
    explicit CityFinding(toolkit::ZoneDatabase& zones) : zones_(zones) {}

    void Open() { open_ = true; }
    // Closes the box; the results found go with it.
    void Close();
    bool IsOpen() const { return open_; }
    // The cities found for the text typed, best first.
    void Found(std::vector<toolkit::City> cities, std::int64_t gmtSeconds);
    // The city data is not installed.
    void Missing() { missing_ = true; }
    // The city of result `row`; nothing past the results.
    std::optional<toolkit::City> At(int row) const;

    // The box as shown at the present, in the hours-and-minutes pattern:
    // the results' times worked out again at each new minute.
    void Show(std::int64_t gmtSeconds, const std::string& hourMinutePattern, TimeboxView::Finder& view);

private:
    toolkit::ZoneDatabase& zones_;
    bool open_ = false;
    bool missing_ = false;
    std::vector<toolkit::City> cities_;
    std::vector<Place> places_;  // the cities' places, for their times
    bool changed_ = false;       // found anew since last shown
    std::int64_t shownMinute_ = -1;
    std::string shownPattern_;
};

}  // namespace windowlogic
