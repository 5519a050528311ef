// A gettext message catalogue (a compiled .mo file) read directly: the
// translation of a text, looked up without the C library's gettext, so the
// answer depends neither on the C library's locale (which ignores LANGUAGE
// while it is "C") nor on its character set. Only catalogues in UTF-8 are
// taken. The whole file is checked as it is read: a damaged or crafted file
// gives no catalogue or no translation, never a read outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

class MessageCatalogue {
public:
    // The catalogue in `bytes` (a .mo file's contents, either byte order);
    // nothing when it is not a catalogue in UTF-8.
    static std::optional<MessageCatalogue> FromBytes(std::string bytes);
    // The same from a file; nothing also when the file is missing, not a
    // regular file, or larger than kLargestFile.
    static std::optional<MessageCatalogue> FromFile(const std::filesystem::path& file);

    static constexpr std::uintmax_t kLargestFile = 64U << 20U;

    // The translation of the text `source` (as the catalogue keys it: the
    // English text, or a name of it); nothing for the empty text (the
    // header), and when the catalogue has none, an empty one, or one that is
    // not UTF-8. Of a translation with plural forms, the first.
    std::optional<std::string_view> Find(std::string_view source) const;
    // The number of texts in the catalogue, its header included.
    std::uint32_t Size() const { return count_; }

private:
    explicit MessageCatalogue(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint32_t Word(std::uint32_t offset) const;  // offset checked by the caller
    // Text `index` of the table at `table`; nothing when it lies outside the file.
    std::optional<std::string_view> Text(std::uint32_t table, std::uint32_t index) const;

    std::string bytes_;
    bool swapped_ = false;  // written in the other byte order
    std::uint32_t count_ = 0;
    std::uint32_t sources_ = 0;       // offset of the table of source texts
    std::uint32_t translations_ = 0;  // offset of the table of translations
};

}  // namespace toolkit
