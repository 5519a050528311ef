#include "citydata.h"

#include <dlfcn.h>
#include <geonames.h>
#include <locale.h>

#include <cmath>
#include <map>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "messagecatalogue.h"
#include "zonenames.h"

namespace toolkit {

namespace {

// The libgeonames functions the city data calls.
struct GeonamesLibrary {
    decltype(&geonames_get_n_cities) countCities;
    decltype(&geonames_get_city) getCity;
    decltype(&geonames_city_free) freeCity;
    decltype(&geonames_city_get_name) name;
    decltype(&geonames_city_get_state) state;
    decltype(&geonames_city_get_country) country;
    decltype(&geonames_city_get_country_code) countryCode;
    decltype(&geonames_city_get_timezone) zone;
    decltype(&geonames_city_get_latitude) latitude;
    decltype(&geonames_city_get_longitude) longitude;
    decltype(&geonames_city_get_population) population;
    // A city is a GLib variant; its first and third fields, the city's
    // GeoNames id and its region's code, key the library's catalogues.
    decltype(&g_variant_get_type_string) typeString;
    decltype(&g_variant_get_child_value) child;
    decltype(&g_variant_get_string) string;
    decltype(&g_variant_unref) unref;
};

// The functions of an opened library; false when one is missing.
bool Resolve(void* library, GeonamesLibrary& api) {
    bool complete = true;
    const auto resolve = [library, &complete](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        if (function == nullptr) complete = false;
    };
    resolve(api.countCities, "geonames_get_n_cities");
    resolve(api.getCity, "geonames_get_city");
    resolve(api.freeCity, "geonames_city_free");
    resolve(api.name, "geonames_city_get_name");
    resolve(api.state, "geonames_city_get_state");
    resolve(api.country, "geonames_city_get_country");
    resolve(api.countryCode, "geonames_city_get_country_code");
    resolve(api.zone, "geonames_city_get_timezone");
    resolve(api.latitude, "geonames_city_get_latitude");
    resolve(api.longitude, "geonames_city_get_longitude");
    resolve(api.population, "geonames_city_get_population");
    resolve(api.typeString, "g_variant_get_type_string");
    resolve(api.child, "g_variant_get_child_value");
    resolve(api.string, "g_variant_get_string");
    resolve(api.unref, "g_variant_unref");
    return complete;
}

// The library's functions, opened on the first call for that name and kept
// for the rest of the run (GLib's types cannot be unloaded); nullptr when
// the library or one of its functions is missing.
const GeonamesLibrary* LoadGeonames(const std::string& soname) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<GeonamesLibrary>> loaded;
    const std::lock_guard lock(mutex);
    auto [entry, added] = loaded.try_emplace(soname);
    if (added) {
        if (void* library = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL); library != nullptr) {
            GeonamesLibrary api{};
            if (Resolve(library, api)) entry->second = api;
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

// The C locale for the calling thread alone while it lives: the library's
// getters hand their texts through gettext, which under the C locale gives
// them as they are, in English, whatever LANGUAGE or the process's locale
// say.
class UntranslatedOnThisThread {
public:
    UntranslatedOnThisThread() {
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        if (plain != static_cast<locale_t>(nullptr)) previous_ = uselocale(plain);
    }
    ~UntranslatedOnThisThread() {
        if (previous_ != static_cast<locale_t>(nullptr)) uselocale(previous_);
    }
    UntranslatedOnThisThread(const UntranslatedOnThisThread&) = delete;
    UntranslatedOnThisThread& operator=(const UntranslatedOnThisThread&) = delete;

private:
    locale_t previous_ = static_cast<locale_t>(nullptr);
};

bool IsLanguageName(std::string_view language) {
    if (language.empty() || language.size() > 32) return false;
    for (const char c : language) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '@';
        if (!allowed) return false;
    }
    return true;
}

// The library's catalogues for `language`, the most particular first
// ("pt_BR", then "pt"): as gettext does, a text the first does not translate
// is looked up in the next. None for English, or where there are none.
std::vector<MessageCatalogue> CataloguesFor(const std::filesystem::path& folder, std::string language) {
    std::vector<MessageCatalogue> catalogues;
    if (!IsLanguageName(language)) return catalogues;
    for (;;) {
        if (auto catalogue = MessageCatalogue::FromFile(folder / language / "LC_MESSAGES" / "geonames.mo"))
            catalogues.push_back(std::move(*catalogue));
        const std::size_t cut = language.find_last_of("_@");
        if (cut == std::string::npos || cut == 0) return catalogues;
        language.resize(cut);
    }
}

// A text of the data with its blanks tidied: runs of blanks made one, none
// at either end ("Orange  (State of New South Wales)").
std::string Tidy(const char* text) {
    std::string tidy;
    if (text == nullptr) return tidy;
    bool blank = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == ' ' || *c == '\t' || *c == '\n' || *c == '\r' || *c == '\v' || *c == '\f') {
            blank = !tidy.empty();
            continue;
        }
        if (blank) tidy.push_back(' ');
        blank = false;
        tidy.push_back(*c);
    }
    return tidy;
}

// What the library's catalogues key a city's texts by: its GeoNames id
// ("2867714", Munich) and its region's code within its country ("02",
// Bavaria, keyed "DE.02"); the country by its code ("DE").
struct CatalogueKeys {
    std::string city;
    std::string region;
};

// The keys of a city, read from its fields: a tuple of the id, the name, the
// region's code and name, the country's code and name, the zone, the
// population and the position. Empty where the city is not such a tuple, or
// its name field is not the name the library gives (the library changed how
// it keeps its cities): then its texts stay English.
CatalogueKeys KeysOf(const GeonamesLibrary& library, GeonamesCity* city, std::string_view englishName) {
    const char* type = library.typeString(city);
    if (type == nullptr || std::string_view(type) != "(sssssssudd)") return {};
    const auto field = [&library, city](std::size_t index) {
        GVariant* value = library.child(city, index);
        const char* text = library.string(value, nullptr);
        std::string copy = text != nullptr ? text : "";
        library.unref(value);
        return copy;
    };
    if (Tidy(field(1).c_str()) != englishName) return {};
    return {field(0), field(2)};
}

}  // namespace

GeonamesCityData::GeonamesCityData(std::string language) : GeonamesCityData(std::move(language), Sources{}) {}

GeonamesCityData::GeonamesCityData(std::string language, Sources sources)
    : language_(std::move(language)), sources_(std::move(sources)) {
    if (sources_.zones.empty()) sources_.zones = SystemZoneDirectory();
}

std::optional<std::vector<City>> GeonamesCityData::Cities() {
    const GeonamesLibrary* library = LoadGeonames(sources_.library);
    if (library == nullptr) return std::nullopt;
    const std::vector<MessageCatalogue> catalogues = CataloguesFor(sources_.catalogues, language_);
    // The translation of the text the catalogues key `key`; `english` where they have none.
    const auto translated = [&catalogues](const std::string& key, const std::string& english) {
        if (key.empty()) return english;
        for (const MessageCatalogue& catalogue : catalogues) {
            const std::optional<std::string_view> translation = catalogue.Find(key);
            if (!translation) continue;
            std::string tidy = Tidy(std::string(*translation).c_str());
            if (!tidy.empty()) return tidy;
        }
        return english;
    };
    std::map<std::string, std::string, std::less<>> known;  // the regions and countries translated so far
    const auto translatedOnce = [&known, &translated](const std::string& key, const std::string& english) {
        auto found = known.find(key);
        if (found == known.end()) found = known.emplace(key, translated(key, english)).first;
        return found->second;
    };
    ZoneNames zones(sources_.zones);

    const UntranslatedOnThisThread untranslated;
    const int count = library->countCities();
    if (count <= 0) return std::nullopt;
    std::vector<City> cities;
    cities.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        GeonamesCity* entry = library->getCity(index);
        if (entry == nullptr) continue;
        City city;
        city.englishName = Tidy(library->name(entry));
        const std::string region = Tidy(library->state(entry));
        const std::string country = Tidy(library->country(entry));
        city.countryCode = Tidy(library->countryCode(entry));
        const char* zone = library->zone(entry);
        const std::optional<std::string> canonical = zones.Canonical(zone != nullptr ? zone : "");
        city.latitude = library->latitude(entry);
        city.longitude = library->longitude(entry);
        city.population = library->population(entry);
        const CatalogueKeys keys = KeysOf(*library, entry, city.englishName);
        library->freeCity(entry);

        const bool placed = std::isfinite(city.latitude) && std::isfinite(city.longitude) &&
                            std::fabs(city.latitude) <= 90 && std::fabs(city.longitude) <= 180;
        if (city.englishName.empty() || !canonical || !placed) continue;
        city.zone = *canonical;
        city.name = translated(keys.city, city.englishName);
        city.region = keys.region.empty() ? region : translatedOnce(city.countryCode + '.' + keys.region, region);
        city.country = city.countryCode.empty() ? country : translatedOnce(city.countryCode, country);
        cities.push_back(std::move(city));
    }
    return cities;
}

}  // namespace toolkit
