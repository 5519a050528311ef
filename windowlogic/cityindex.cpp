/*
 * Builds and searches a compact city index. The constructor drops cities that would show alike,
 * using KeptOfEachKind. Add then packs each kept city's names into texts_ and its folded names
 * into keys_, and shares region, country and zone through Interned. Find folds the typed text and
 * ranks every entry against its folded name and folded English name. It orders the best
 * kMostCityResults by rank, then population, then entry order, and rebuilds City values with
 * CityOf.
 */
#include "cityindex.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace windowlogic {

namespace {

// How well a folded name answers a folded text; lower is better.
enum Rank : std::uint8_t {
    kExact = 0,      // the whole name
    kStart = 1,      // the start of the name
    kWordStart = 2,  // the start of a later word of it
    kNone = 3,
};

// "new york" against "york" is no prefix, but the text after the blank at 3 begins with it, giving
// kWordStart. A key shorter than the text can never match.
Rank RankOf(std::string_view key, std::string_view typed) {
    if (key.size() < typed.size()) return kNone;
    if (key.starts_with(typed)) return key.size() == typed.size() ? kExact : kStart;
    for (std::size_t blank = key.find(' '); blank != std::string_view::npos; blank = key.find(' ', blank + 1)) {
        if (key.substr(blank + 1).starts_with(typed)) return kWordStart;
    }
    return kNone;
}

// The index of `text` in `texts`, added where it is new.
template <typename Text>
std::uint32_t Interned(std::vector<Text>& texts, std::unordered_map<std::string, std::uint32_t>& known,
                       std::string key, Text text) {
    // A key gets the next index, texts.size(), only when it is new. The stored text need not equal
    // the key, so a key can tell apart texts that look the same.
    const auto [found, added] = known.try_emplace(std::move(key), static_cast<std::uint32_t>(texts.size()));
    if (added) texts.push_back(std::move(text));
    return found->second;
}

template <typename T>
std::size_t CapacityBytes(const std::vector<T>& items) {
    // Uses capacity, so reserved but unused slots count too.
    return items.capacity() * sizeof(T);
}

std::size_t HeapBytes(const std::string& text) {
    // A short text lives inside the string itself.
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

// Of the cities that would show alike (name, region and country), the one
// kept: the most populous of them, the first of equals. kept[i] == i: city i
// is the one kept of its kind.
std::vector<std::size_t> KeptOfEachKind(const std::vector<toolkit::City>& cities) {
    std::unordered_map<std::string, std::size_t> shownAs;  // -> the city kept of them so far
    std::vector<std::size_t> kept(cities.size());
    shownAs.reserve(cities.size());
    std::string shown;
    for (std::size_t index = 0; index < cities.size(); ++index) {
        const toolkit::City& city = cities[index];
        // The separators keep the parts apart, so name "A B" with region "C" and name "A" with
        // region "B C" are different kinds.
        shown.assign(city.name).append(1, '\x1f').append(city.region).append(1, '\x1f').append(city.country);
        const auto [found, added] = shownAs.try_emplace(shown, index);
        // Only a strictly larger population replaces the kept city, so the first of equals stays.
        // Entries of earlier cities may still point at the replaced one, but only whether kept[i]
        // == i is ever read.
        if (!added && city.population > cities[found->second].population) {
            kept[found->second] = index;  // the city kept so far is not
            found->second = index;
        }
        kept[index] = found->second;
    }
    return kept;
}

}  // namespace

CityIndex::CityIndex(const std::vector<toolkit::City>& cities, SearchFold fold) : fold_(std::move(fold)) {
    const std::vector<std::size_t> kept = KeptOfEachKind(cities);
    Interning interning;
    for (std::size_t index = 0; index < cities.size(); ++index)
        if (kept[index] == index && !Add(cities[index], interning)) break;
    texts_.shrink_to_fit();
    keys_.shrink_to_fit();
    entries_.shrink_to_fit();
}

bool CityIndex::Add(const toolkit::City& city, Interning& interning) {
    {
        const std::string key = fold_ ? fold_(city.name) : city.name;
        const std::string englishKey = fold_ ? fold_(city.englishName) : city.englishName;
        const std::size_t grown = texts_.size() + city.name.size() + city.englishName.size();
        // The check covers texts_ plus this city's names, keeping offsets and lengths within
        // uint32.
        if (grown > std::numeric_limits<std::uint32_t>::max() / 2) return false;  // far beyond any real data

        Entry entry;
        entry.name = static_cast<std::uint32_t>(texts_.size());
        entry.nameLength = static_cast<std::uint32_t>(city.name.size());
        texts_ += city.name;
        entry.english = static_cast<std::uint32_t>(texts_.size());
        entry.englishLength = static_cast<std::uint32_t>(city.englishName.size());
        texts_ += city.englishName;
        entry.key = static_cast<std::uint32_t>(keys_.size());
        entry.keyLength = static_cast<std::uint32_t>(key.size());
        keys_ += key;
        // The folded English name is stored only when it differs. Otherwise its length stays 0,
        // which Find reads as none.
        if (englishKey != key) {
            entry.englishKey = static_cast<std::uint32_t>(keys_.size());
            entry.englishKeyLength = static_cast<std::uint32_t>(englishKey.size());
            keys_ += englishKey;
        }
        entry.region = Interned(regions_, interning.regions, city.region, city.region);
        // Countries are keyed by name and code together, so two countries of one name but
        // different codes stay apart.
        entry.country = Interned(countries_, interning.countries, city.country + '\x1f' + city.countryCode,
                                 std::pair{city.country, city.countryCode});
        entry.zone = Interned(zones_, interning.zones, city.zone, city.zone);
        entry.population = city.population;
        entry.latitude = city.latitude;
        entry.longitude = city.longitude;
        entries_.push_back(entry);
    }
    return true;
}

std::string_view CityIndex::Text(std::uint32_t offset, std::uint32_t length) const {
    return std::string_view(texts_).substr(offset, length);
}

toolkit::City CityIndex::CityOf(const Entry& entry) const {
    toolkit::City city;
    city.name = Text(entry.name, entry.nameLength);
    city.englishName = Text(entry.english, entry.englishLength);
    city.region = regions_[entry.region];
    city.country = countries_[entry.country].first;
    city.countryCode = countries_[entry.country].second;
    city.zone = zones_[entry.zone];
    city.latitude = entry.latitude;
    city.longitude = entry.longitude;
    city.population = entry.population;
    return city;
}

std::vector<toolkit::City> CityIndex::Find(std::string_view typed) const {
    if (entries_.empty()) return {};
    const std::string text = fold_ ? fold_(typed) : std::string(typed);
    if (text.empty()) return {};

    struct Match {
        Rank rank;
        std::uint32_t population;
        std::uint32_t entry;
    };
    std::vector<Match> matches;
    const std::string_view keys(keys_);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        Rank rank = RankOf(keys.substr(entry.key, entry.keyLength), text);
        // An exact match cannot improve, so the English key is tried only otherwise, and the
        // better of the two ranks counts.
        if (rank != kExact && entry.englishKeyLength != 0)
            rank = std::min(rank, RankOf(keys.substr(entry.englishKey, entry.englishKeyLength), text));
        if (rank != kNone) matches.push_back({rank, entry.population, static_cast<std::uint32_t>(index)});
    }
    const auto better = [](const Match& a, const Match& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.population != b.population) return a.population > b.population;
        return a.entry < b.entry;
    };
    const std::size_t shown = std::min(matches.size(), kMostCityResults);
    // Only the first `shown` matches are ordered. Using the entry index as the last key makes that
    // order fully determined.
    std::partial_sort(matches.begin(), matches.begin() + static_cast<std::ptrdiff_t>(shown), matches.end(), better);
    std::vector<toolkit::City> found;
    found.reserve(shown);
    for (std::size_t index = 0; index < shown; ++index) found.push_back(CityOf(entries_[matches[index].entry]));
    return found;
}

std::size_t CityIndex::MemoryBytes() const {
    std::size_t bytes = sizeof(*this) + CapacityBytes(entries_) + HeapBytes(texts_) + HeapBytes(keys_) +
                        CapacityBytes(regions_) + CapacityBytes(countries_) + CapacityBytes(zones_);
    for (const std::string& region : regions_) bytes += HeapBytes(region);
    for (const auto& [country, code] : countries_) bytes += HeapBytes(country) + HeapBytes(code);
    for (const std::string& zone : zones_) bytes += HeapBytes(zone);
    return bytes;
}

}  // namespace windowlogic
