// Reading a gettext catalogue directly: translations found in either byte
// order, only UTF-8 catalogues taken, and a damaged file answered in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/messagecatalogue.h"

using toolkit::MessageCatalogue;

namespace {

// The charset named here decides whether FromBytes takes the catalogue at all.
constexpr char kUtf8Header[] = "Content-Type: text/plain; charset=UTF-8\n";

// Stores the word in four bytes at `at`, least significant byte first unless bigEndian. For
// example, 28 becomes 1c 00 00 00 little-endian and 00 00 00 1c big-endian. The string must
// already reach at + 4, because bytes are assigned by index.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t word, bool bigEndian) {
    for (int k = 0; k < 4; ++k) {
        const int shift = bigEndian ? 24 - 8 * k : 8 * k;
        bytes[at + static_cast<std::size_t>(k)] = static_cast<char>((word >> shift) & 0xffU);
    }
}

// A catalogue as msgfmt writes one: the header (the empty text's
// translation), then the pairs sorted by source text.
std::string MakeCatalogue(std::vector<std::pair<std::string, std::string>> pairs, bool bigEndian = false,
                          const std::string& header = kUtf8Header) {
    // The header becomes the entry for the empty source text. The empty text sorts before any
    // other, so the pairs stay sorted, provided the caller passes them sorted.
    pairs.insert(pairs.begin(), {"", header});
    const auto count = static_cast<std::uint32_t>(pairs.size());
    // The fixed header is 28 bytes long. The two words after the table offsets stay zero.
    const std::uint32_t sources = 28;
    // Each table entry is 8 bytes: a length, then an offset. With kGerman plus the header (count
    // 6), the source table spans bytes 28 to 76, the translation table 76 to 124, and the texts
    // begin at 124.
    const std::uint32_t translations = sources + 8 * count;
    std::string bytes(translations + 8 * count, '\0');
    PutWord(bytes, 0, 0x950412deU, bigEndian);
    PutWord(bytes, 4, 0, bigEndian);
    PutWord(bytes, 8, count, bigEndian);
    PutWord(bytes, 12, sources, bigEndian);
    PutWord(bytes, 16, translations, bigEndian);
    // All source texts are appended first, then all translations, each at the end of the growing
    // string.
    for (int side = 0; side < 2; ++side) {
        for (std::uint32_t k = 0; k < count; ++k) {
            const std::string& text = side == 0 ? pairs[k].first : pairs[k].second;
            const std::uint32_t table = side == 0 ? sources : translations;
            PutWord(bytes, table + 8 * k, static_cast<std::uint32_t>(text.size()), bigEndian);
            // The offset is the current size, so each entry points at the text appended next. The
            // length leaves out the trailing NUL.
            PutWord(bytes, table + 8 * k + 4, static_cast<std::uint32_t>(bytes.size()), bigEndian);
            bytes += text;
            bytes.push_back('\0');
        }
    }
    return bytes;
}

// Already in source order, because MakeCatalogue does not sort.
const std::vector<std::pair<std::string, std::string>> kGerman = {
    {"Bavaria", "Bayern"}, {"Cologne", "Köln"}, {"Germany", "Deutschland"}, {"Munich", "München"}, {"Vienna", "Wien"}};

TEST(MessageCatalogue, FindsEachTranslationInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        const std::optional<MessageCatalogue> catalogue = MessageCatalogue::FromBytes(MakeCatalogue(kGerman, bigEndian));
        ASSERT_TRUE(catalogue.has_value()) << bigEndian;
        // The count includes the header entry: 5 pairs + 1 = 6.
        EXPECT_EQ(catalogue->Size(), kGerman.size() + 1);
        for (const auto& [source, translation] : kGerman) EXPECT_EQ(catalogue->Find(source), translation) << source;
        // Near misses on every side: a prefix, a longer text, another case, texts before the first
        // and after the last. The empty text finds nothing, although the header is stored under
        // it.
        for (const char* absent : {"Berlin", "", "Munic", "Munichs", "munich", "A", "Zzz"})
            EXPECT_EQ(catalogue->Find(absent), std::nullopt) << absent;
    }
}

TEST(MessageCatalogue, OnlyUtf8AndOnlyWholeTranslations) {
    EXPECT_FALSE(MessageCatalogue::FromBytes(MakeCatalogue(kGerman, false, "Content-Type: text/plain; charset=ISO-8859-1\n")));
    // A catalogue without a header naming its charset is refused too. The next case shows that the
    // match ignores case.
    EXPECT_FALSE(MessageCatalogue::FromBytes(MakeCatalogue(kGerman, false, "")));
    EXPECT_TRUE(MessageCatalogue::FromBytes(MakeCatalogue(kGerman, false, "content-type: text/plain; CHARSET=utf-8\n")));
    const std::optional<MessageCatalogue> catalogue = MessageCatalogue::FromBytes(MakeCatalogue(
        {{"Broken", "M\xfcnchen"}, {"Empty", ""}, {"Overlong", "\xc0\xaf"}, {"Plural", std::string("one\0many", 8)}}));
    ASSERT_TRUE(catalogue.has_value());
    EXPECT_EQ(catalogue->Find("Broken"), std::nullopt);    // not UTF-8: the English stays
    EXPECT_EQ(catalogue->Find("Empty"), std::nullopt);     // untranslated
    EXPECT_EQ(catalogue->Find("Overlong"), std::nullopt);  // a slash in disguise
    // The stored translation holds two forms separated by NUL, and only the text before the first
    // NUL is given.
    EXPECT_EQ(catalogue->Find("Plural"), "one");
}

TEST(MessageCatalogue, ADamagedFileGivesNothingOrLess) {
    const std::string whole = MakeCatalogue(kGerman);
    // Every length it could be cut to.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::optional<MessageCatalogue> cut = MessageCatalogue::FromBytes(whole.substr(0, size));
        if (!cut) continue;
        for (const auto& [source, translation] : kGerman) {
            const std::optional<std::string_view> found = cut->Find(source);
            if (found) EXPECT_EQ(*found, translation) << size;
        }
    }
    // Tables, lengths and offsets pointing past the end.
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t word;
    };
    // Offsets follow MakeCatalogue's layout with count 6. Entry 4 is Munich (0 is the header), so
    // its source entry is at 28 + 8 * 4 = 60. Its translation's offset word is at 28 + 48 + 32 + 4
    // = 112.
    const Case cases[] = {
        {"a count past the file", 8, 0x10000000U},
        {"the source table past the file", 12, 0xfffffff0U},
        {"the translation table past the file", 16, 0xfffffff8U},
        {"a source text's length past the file", 28 + 8 * 4, 0xffffffffU},
        {"a source text's offset past the file", 28 + 8 * 4 + 4, 0xfffffffeU},
        {"a translation's offset past the file", 28 + 8 * 6 + 8 * 4 + 4, 0x7fffffffU},
        {"a major revision it does not know", 4, 0x00020000U},
        {"no magic", 0, 0x12345678U},
    };
    for (const Case& c : cases) {
        std::string damaged = whole;
        PutWord(damaged, c.at, c.word, false);
        const std::optional<MessageCatalogue> catalogue = MessageCatalogue::FromBytes(damaged);
        // A damaged file may be refused outright. If it is taken, Munich must give nothing while
        // Vienna, which was left intact, still reads right.
        if (!catalogue) continue;
        EXPECT_EQ(catalogue->Find("Munich"), std::nullopt) << c.what;
        EXPECT_EQ(catalogue->Find("Vienna"), "Wien") << c.what;
    }
}

TEST(MessageCatalogue, TheLibrarysGermanCatalogue) {
    const std::optional<MessageCatalogue> german =
        MessageCatalogue::FromFile("/usr/share/locale/de/LC_MESSAGES/geonames.mo");
    ASSERT_TRUE(german.has_value()) << "libgeonames-common is not installed (scripts/deps.sh)";
    // Keyed by a city's GeoNames id, a region's code, a country's code.
    EXPECT_EQ(german->Find("2867714"), "München");
    EXPECT_EQ(german->Find("DE.02"), "Bayern");
    EXPECT_EQ(german->Find("DE"), "Deutschland");
    EXPECT_EQ(german->Find("Munich"), std::nullopt);
    // A folder, a missing file and a zone file are all refused.
    EXPECT_FALSE(MessageCatalogue::FromFile("/usr/share/locale/de/LC_MESSAGES"));
    EXPECT_FALSE(MessageCatalogue::FromFile("/nonexistent/geonames.mo"));
    EXPECT_FALSE(MessageCatalogue::FromFile("/usr/share/zoneinfo/UTC"));
}

}  // namespace
