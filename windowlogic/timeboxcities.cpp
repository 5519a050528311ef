// The model's events of the find box and the added cities: the box opened
// and closed, the cities found for what is typed, one of them added to the
// list (and selected), the selected added city removed.
#include "timeboxmodel.h"

namespace windowlogic {

const TimeboxView& TimeboxModel::OpenFinder(const timecalc::HostReading& now) {
    return On(now, [&] {
        if (alarm_.InFront()) return;
        finder_.Open();
        view_.effects.focus = TimeboxView::Focus::CityField;
    });
}

const TimeboxView& TimeboxModel::CloseFinder(const timecalc::HostReading& now) {
    return On(now, [&] {
        if (!finder_.IsOpen()) return;
        finder_.Close();
        view_.effects.focus = TimeboxView::Focus::Map;
    });
}

const TimeboxView& TimeboxModel::FoundCities(std::vector<toolkit::City> cities, const timecalc::HostReading& now) {
    return On(now, [&] { finder_.Found(std::move(cities), now.gmtSeconds); });
}

const TimeboxView& TimeboxModel::CityDataMissing(const timecalc::HostReading& now) {
    return On(now, [&] { finder_.Missing(); });
}

const TimeboxView& TimeboxModel::ChooseCity(int row, const SearchFold& fold, const timecalc::HostReading& now) {
    return On(now, [&] {
        const std::optional<toolkit::City> city = finder_.At(row);
        if (!city || alarm_.InFront()) return;
        finder_.Close();
        view_.effects.focus = TimeboxView::Focus::Map;
        AddCity(*city, fold, now);
    });
}

const TimeboxView& TimeboxModel::RemoveCity(const timecalc::HostReading& now) {
    return On(now, [&] {
        if (!list_.IsAdded(selected_) || alarm_.InFront()) return;
        const int removed = selected_;
        list_.Remove(removed);
        pinned_.Removed(removed);
        // The place before it: another place, so Select points the clock at it anew.
        Select(removed - 1, now);
        view_.effects.picked = true;
    });
}

void TimeboxModel::AddCity(const toolkit::City& city, const SearchFold& fold, const timecalc::HostReading& now) {
    const PlaceList::Choice choice = list_.Choose(city, fold, zones_, now.gmtSeconds);
    if (choice.full) {
        view_.effects.message = TimeboxView::Message{words_.tooManyCities(static_cast<int>(kMostAddedCities)),
                                                     TimeboxView::Focus::Map};
        return;
    }
    Select(*choice.index, now);
    view_.effects.picked = true;
}

}  // namespace windowlogic
