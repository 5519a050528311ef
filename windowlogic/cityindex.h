// Finding a city of the world by typing its name: an index built once over
// the cities of the city data (toolkit/citydata.h), then asked at each
// keystroke. It finds a city by its name in the program's language and by
// its English name, case and accents ignored, where the typed text begins
// the name or any word of it ("york": New York), and gives the best first:
// an exact name, then a name that begins with the text, then one with a word
// that does; by population within each. Of the cities that would show alike
// (the same name, region and country), only the most populous is kept.
//
// Reading the 24,000 cities of the real data and building the index over
// them take a fifth of a second or so of CPU (the building about 50 ms;
// bench/README.md), so the caller does both off the window's thread: read
// the city data and build the index in a worker (both run on any one
// thread), hand the finished index to the window's thread, and show the
// results of what is typed by then. Once built, the index does not change,
// and Find may be called from any thread. The cities read are freed when the
// worker is done with them; the heap keeps their pages until malloc_trim
// gives them back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/citydata.h"

namespace windowlogic {

// The most results one search gives.
inline constexpr std::size_t kMostCityResults = 12;

// A text folded for the search (toolkit::FoldForSearch): case and accents
// dropped, words separated by one blank, none at either end. It must be
// safe to call from the thread that builds the index.
using SearchFold = std::function<std::string(std::string_view text)>;

class CityIndex {
public:
    // No cities: finds nothing.
    CityIndex() = default;
    CityIndex(const std::vector<toolkit::City>& cities, SearchFold fold);

    // The cities `typed` finds, best first, at most kMostCityResults; none
    // for a text that folds to nothing.
    std::vector<toolkit::City> Find(std::string_view typed) const;

    // The cities it holds (after the alike were dropped).
    std::size_t Size() const { return entries_.size(); }
    // The memory it holds, bytes (its own allocations, as requested).
    std::size_t MemoryBytes() const;

private:
    struct Entry {
        std::uint32_t name = 0;        // offset of the name in texts_, then its length
        std::uint32_t nameLength = 0;
        std::uint32_t english = 0;     // the English name, likewise
        std::uint32_t englishLength = 0;
        std::uint32_t key = 0;         // offset of the folded name in keys_, then its length
        std::uint32_t keyLength = 0;
        std::uint32_t englishKey = 0;  // the folded English name; length 0 where it is the same
        std::uint32_t englishKeyLength = 0;
        std::uint32_t region = 0;      // index in regions_
        std::uint32_t country = 0;     // index in countries_
        std::uint32_t zone = 0;        // index in zones_
        std::uint32_t population = 0;
        double latitude = 0;
        double longitude = 0;
    };
    // The texts already kept once, by what tells them apart.
    struct Interning {
        std::unordered_map<std::string, std::uint32_t> regions;
        std::unordered_map<std::string, std::uint32_t> countries;
        std::unordered_map<std::string, std::uint32_t> zones;
    };
    // Adds a city's entry; false when the texts would outgrow the offsets.
    bool Add(const toolkit::City& city, Interning& interning);
    std::string_view Text(std::uint32_t offset, std::uint32_t length) const;
    toolkit::City CityOf(const Entry& entry) const;

    SearchFold fold_;
    std::vector<Entry> entries_;
    std::string texts_;  // the names, one after another
    std::string keys_;   // the folded names, one after another
    std::vector<std::string> regions_;
    std::vector<std::pair<std::string, std::string>> countries_;  // name and code
    std::vector<std::string> zones_;
};

}  // namespace windowlogic
