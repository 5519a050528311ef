/*
 * Writes an added city as one tab-separated settings entry and reads stored entries back into
 * places. Writing turns each text into one field and each number into locale-free text, so the
 * entry splits back into the same five fields. Reading splits each entry and tests, in this order,
 * empty fields, the zone at `gmtSeconds`, the latitude, the longitude, a repeated list text and
 * the count limit. The first test an entry fails names the reason in its drop line. Kept entries
 * become places from the zone state already looked up.
 */
#include "citysettings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <string_view>

namespace windowlogic {

namespace {

constexpr char kSeparator = '\t';
// List text, zone, country, latitude and longitude; any later fields are split off but never read.
constexpr std::size_t kFields = 5;

// A tab would split this text into two fields on reading, and a line end would break the entry's
// line, so both become blanks: "A\tB" gives "A B".
std::string OneField(std::string_view text) {
    std::string field(text);
    for (char& c : field) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return field;
}

std::string NumberText(double number) {
    char text[32];
    // With no format given, to_chars writes the shortest text that reads back the same, always
    // with a dot; if writing fails the text is "0".
    const std::to_chars_result written = std::to_chars(std::begin(text), std::end(text), number);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0");
}

// A number written with a dot, the whole field and nothing else; nothing
// for anything else, infinities and NaN included.
std::optional<double> NumberOfField(std::string_view field) {
    double number = 0;
    // from_chars skips no leading blanks and takes no "+", and the pointer test rejects trailing
    // text such as "12.5x"; "inf" and "nan" parse, so isfinite turns them away.
    const std::from_chars_result read = std::from_chars(field.data(), field.data() + field.size(), number);
    if (read.ec != std::errc() || read.ptr != field.data() + field.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Each tab ends one field, so n tabs give n + 1 fields: "a\t\tb" gives "a", "", "b", and an empty
// entry gives one empty field. The views point into `entry`, which must outlive them.
std::vector<std::string_view> Split(std::string_view entry) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = entry.find(kSeparator);
        fields.push_back(entry.substr(0, end));
        if (end == std::string_view::npos) return fields;
        entry.remove_prefix(end + 1);
    }
}

// The entry as it may be shown on one line of stderr.
std::string Shown(std::string_view text) {
    std::string shown;
    // Control bytes and DEL become blanks so the entry stays on one line; bytes from 0x80 up are
    // kept, so UTF-8 text survives.
    for (const char c : text) shown.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c);
    return shown;
}

std::string Dropped(std::string_view entry, const std::string& why) {
    return "Varnelo: the stored city \"" + Shown(entry) + "\" was left out: " + why;
}

}  // namespace

std::string CityEntryOf(const CityPlaceFields& fields) {
    std::string entry = OneField(fields.listText);
    for (const std::string& text : {OneField(fields.zone), OneField(fields.country),
                                    NumberText(fields.position.latitude), NumberText(fields.position.longitude)}) {
        entry += kSeparator;
        entry += text;
    }
    return entry;
}

std::string CityEntryOf(const Place& place) {
    // A place with no position is written with a default-constructed GeoPoint.
    return CityEntryOf(CityPlaceFields{place.listText, place.zone, place.country, place.position.value_or(GeoPoint{})});
}

ReadCities ReadCityEntries(const std::vector<std::string>& entries, const std::vector<Place>& shipped,
                           toolkit::ZoneDatabase& zones, std::int64_t gmtSeconds) {
    ReadCities read;
    // The list texts so far, viewed where they lie: in the shipped places
    // and in the entries kept.
    std::unordered_set<std::string_view> listed;
    // The views point into `shipped` and `entries`, both held by const reference until return, so
    // they stay valid.
    listed.reserve(shipped.size() + entries.size());
    for (const Place& place : shipped) listed.insert(place.listText);
    for (const std::string& entry : entries) {
        const std::vector<std::string_view> fields = Split(entry);
        bool missing = fields.size() < kFields;
        // Stops at the first empty field among the first five; the size test comes first so
        // indexing stays in range.
        for (std::size_t field = 0; field < kFields && !missing; ++field) missing = fields[field].empty();
        if (missing) {
            read.drops.push_back(Dropped(entry, "a field is missing"));
            continue;
        }
        const std::string_view zone = fields[1];
        // The state is looked up once and handed to PlaceOfCity, so the zone is not looked up a
        // second time.
        const std::optional<toolkit::ZoneState> state = zones.StateAt(zone, gmtSeconds);
        if (!state) {
            read.drops.push_back(Dropped(entry, "the tz database has no zone \"" + Shown(zone) + "\""));
            continue;
        }
        const std::optional<double> latitude = NumberOfField(fields[3]);
        // Both ends are allowed: "-90" is kept, "90.5" is dropped.
        if (!latitude || std::fabs(*latitude) > 90) {
            read.drops.push_back(Dropped(entry, "its latitude is not a number from -90 to 90"));
            continue;
        }
        const std::optional<double> longitude = NumberOfField(fields[4]);
        if (!longitude || std::fabs(*longitude) > 180) {
            read.drops.push_back(Dropped(entry, "its longitude is not a number from -180 to 180"));
            continue;
        }
        // Tested after the other checks, so an entry dropped for a bad field never claims its list
        // text.
        if (listed.contains(fields[0])) {
            read.drops.push_back(Dropped(entry, "its list text is already in the list"));
            continue;
        }
        // Only kept entries count: of 52 valid, distinct entries, the first 50 are kept and the
        // last two dropped.
        if (read.places.size() >= kMostAddedCities) {
            read.drops.push_back(Dropped(entry, "at most " + std::to_string(kMostAddedCities) + " cities can be added"));
            continue;
        }
        // The views are copied into owned strings, since the place outlives this loop.
        const CityPlaceFields kept{std::string(fields[0]), std::string(zone), std::string(fields[2]),
                                   GeoPoint{*latitude, *longitude}};
        read.places.push_back(PlaceOfCity(kept, state));
        // The view points into the entry string in `entries`, so it stays valid for the later
        // duplicate checks.
        listed.insert(fields[0]);
    }
    return read;
}

}  // namespace windowlogic
