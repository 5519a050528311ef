// The cities of the world a user can add by name, as a host service: each
// city's names, region, country, tz zone, position and population. The real
// data is Debian's libgeonames (GeoNames' cities of at least 15,000 people,
// CC BY 4.0), opened when the cities are first asked for and not before:
// linked in, it would bring GIO, GObject and more into every start. The
// interface is plain C++, so the window's plain logic can take it; tests
// hand a list of their own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

struct City {
    std::string name;         // in the program's language: "München"
    std::string englishName;  // "Munich"
    std::string region;       // its state, province or county, in the program's language: "Bayern"
    std::string country;      // in the program's language: "Deutschland"
    std::string countryCode;  // ISO 3166: "DE"
    std::string zone;         // the tz database's own name of its zone, links followed: "Europe/Berlin"
    double latitude = 0;      // degrees north [-90:90]
    double longitude = 0;     // degrees east [-180:180]
    std::uint32_t population = 0;
    bool operator==(const City&) const = default;
};

class CityData {
public:
    virtual ~CityData() = default;
    // Every city whose zone the tz database has; nothing when the city data
    // is not installed. Reads the whole data each time: ask once and keep
    // what is needed. Not to be called from two threads at once.
    virtual std::optional<std::vector<City>> Cities() = 0;
};

// Debian's libgeonames (package libgeonames0, its catalogues in
// libgeonames-common), opened with dlopen on the first call and kept open.
// The English names come from the library's own getters, called under the C
// locale on the calling thread alone (uselocale), so that neither LANGUAGE
// nor the process's locale translates them. The names in the program's
// language come from the library's gettext catalogue for that language,
// read directly (toolkit/messagecatalogue.h) by the keys the library gives
// them (a city's GeoNames id, its region's code, its country's code, from
// the city's own fields): so they are in the program's language and in UTF-8
// even where the C library's locale is "C", and nothing process-wide has to
// be set before any thread starts. A name the catalogue does not translate
// stays English. Runs on any one thread at a time: the index of the cities
// may be built off the window's thread.
class GeonamesCityData final : public CityData {
public:
    struct Sources {
        std::string library = "libgeonames.so.0";                  // the shared object dlopen looks for
        std::filesystem::path catalogues = "/usr/share/locale";    // <language>/LC_MESSAGES/geonames.mo
        std::filesystem::path zones;                               // the tz database; empty: SystemZoneDirectory()
    };

    // `language`: the language of the program's catalogue ("de", "pt_BR"),
    // as toolkit::InstallTranslations answers; empty for English. What the
    // "pt_BR" catalogue does not translate, the "pt" one may.
    explicit GeonamesCityData(std::string language);
    GeonamesCityData(std::string language, Sources sources);
    std::optional<std::vector<City>> Cities() override;

private:
    std::string language_;
    Sources sources_;
};

}  // namespace toolkit
