/*
 * Parses a .mo image held wholly in memory and answers lookups by binary search over its source
 * table. FromFile bounds the size and reads the file. FromBytes checks the magic, the major
 * revision, both table extents and the header entry before returning a catalogue. Find relies on
 * Text, which checks every entry and every text against the bytes before handing out a view.
 */
#include "messagecatalogue.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace toolkit {

namespace {

constexpr std::uint32_t kMagic = 0x950412deU;
// kMagic with its four bytes reversed: what Word reads from a file written most significant byte
// first.
constexpr std::uint32_t kSwappedMagic = 0xde120495U;
constexpr std::uint32_t kHeaderSize = 28;  // magic, revision, count, two table offsets, hash table size and offset

std::uint32_t Swap(std::uint32_t word) {
    return ((word & 0xffU) << 24U) | ((word & 0xff00U) << 8U) | ((word >> 8U) & 0xff00U) | (word >> 24U);
}

// Refuses overlong forms, surrogates and values past 0x10FFFF: C0 80 decodes to 0, below the
// two-byte floor 0x80, and ED A0 80 decodes to 0xD800, a surrogate.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80U) {
            ++i;
            continue;
        }
        if ((lead & 0xe0U) == 0xc0U) {
            length = 2;
            point = lead & 0x1fU;
        } else if ((lead & 0xf0U) == 0xe0U) {
            length = 3;
            point = lead & 0x0fU;
        } else if ((lead & 0xf8U) == 0xf0U) {
            length = 4;
            point = lead & 0x07U;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails before any continuation byte is read.
        if (text.size() - i < length) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0U) != 0x80U) return false;
            point = (point << 6U) | (next & 0x3fU);
        }
        const std::uint32_t least = length == 2 ? 0x80U : length == 3 ? 0x800U : 0x10000U;
        if (point < least || point > 0x10ffffU || (point >= 0xd800U && point <= 0xdfffU)) return false;
        i += length;
    }
    return true;
}

// The header's Content-Type names UTF-8 as the character set.
bool SaysUtf8(std::string_view header) {
    // Only ASCII letters are lowered and the run must match exactly, so "charset = utf-8" with
    // spaces is refused.
    std::string lowered(header);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lowered.find("charset=utf-8") != std::string::npos;
}

}  // namespace

std::uint32_t MessageCatalogue::Word(std::uint32_t offset) const {
    std::uint32_t word = 0;
    // Byte offset+3 ends up most significant: bytes are read least significant first.
    for (int k = 3; k >= 0; --k) word = (word << 8U) | static_cast<unsigned char>(bytes_[offset + static_cast<std::uint32_t>(k)]);
    return swapped_ ? Swap(word) : word;
}

std::optional<std::string_view> MessageCatalogue::Text(std::uint32_t table, std::uint32_t index) const {
    // Each entry is eight bytes, a length then an offset; 64-bit sums keep a large index or offset
    // from wrapping past the checks.
    const std::uint64_t entry = std::uint64_t{table} + std::uint64_t{index} * 8U;
    if (entry + 8U > bytes_.size()) return std::nullopt;
    const std::uint32_t length = Word(static_cast<std::uint32_t>(entry));
    const std::uint32_t offset = Word(static_cast<std::uint32_t>(entry + 4U));
    if (std::uint64_t{offset} + std::uint64_t{length} > bytes_.size()) return std::nullopt;
    return std::string_view(bytes_).substr(offset, length);
}

std::optional<MessageCatalogue> MessageCatalogue::FromBytes(std::string bytes) {
    // At least 28 bytes, so the header words read below lie inside.
    if (bytes.size() < kHeaderSize || bytes.size() > kLargestFile) return std::nullopt;
    MessageCatalogue catalogue(std::move(bytes));
    const std::uint32_t magic = catalogue.Word(0);
    if (magic == kSwappedMagic) {
        catalogue.swapped_ = true;
    } else if (magic != kMagic) {
        return std::nullopt;
    }
    const std::uint32_t revision = catalogue.Word(4);
    if ((revision >> 16U) > 1U) return std::nullopt;  // a major revision this reader does not know
    catalogue.count_ = catalogue.Word(8);
    catalogue.sources_ = catalogue.Word(12);
    catalogue.translations_ = catalogue.Word(16);
    const std::uint64_t tableSize = std::uint64_t{catalogue.count_} * 8U;
    const std::uint64_t size = catalogue.bytes_.size();
    if (catalogue.sources_ + tableSize > size || catalogue.translations_ + tableSize > size) return std::nullopt;
    // The header is the translation of the empty text, and comes first.
    const std::optional<std::string_view> first = catalogue.Text(catalogue.sources_, 0);
    const std::optional<std::string_view> header = catalogue.Text(catalogue.translations_, 0);
    // A catalogue with no entries is refused here, since entry 0 could still lie in bounds and be
    // read as a header.
    if (catalogue.count_ == 0 || !first || !first->empty() || !header || !SaysUtf8(*header)) return std::nullopt;
    return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::FromFile(const std::filesystem::path& file) {
    std::error_code error;
    // Error codes rather than exceptions: a missing file simply gives nothing.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::ifstream input(file, std::ios::binary);
    if (!input) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    if (input.bad()) return std::nullopt;
    return FromBytes(std::move(bytes));
}

std::optional<std::string_view> MessageCatalogue::Find(std::string_view source) const {
    // The source texts are sorted byte by byte (as msgfmt writes them); a
    // file that is not finds less, nothing worse.
    if (source.empty()) return std::nullopt;
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        // Half the gap added to low, so low + high never overflows.
        const std::uint32_t middle = low + (high - low) / 2;
        const std::optional<std::string_view> text = Text(sources_, middle);
        if (!text) return std::nullopt;
        const int order = text->compare(source);
        if (order < 0) {
            low = middle + 1;
        } else if (order > 0) {
            high = middle;
        } else {
            std::optional<std::string_view> translation = Text(translations_, middle);
            if (!translation) return std::nullopt;
            translation = translation->substr(0, translation->find('\0'));  // the first of its plural forms
            // An empty translation, or one failing the UTF-8 check, yields nothing, as a missing
            // entry does.
            if (translation->empty() || !IsUtf8(*translation)) return std::nullopt;
            return translation;
        }
    }
    return std::nullopt;
}

}  // namespace toolkit
