/*
 * Checks and decodes one UTF-8 character at a time. CharacterLength validates the lead byte and
 * narrows the second byte's range to reject overlong forms, surrogates and values past U+10FFFF.
 * CodePointAt decodes only what CharacterLength accepts. Both read text[at] first, so at must be
 * below text.size().
 */
#include "utf8.h"

namespace windowlogic {

std::size_t CharacterLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The bounds check comes before any continuation byte is read, so a character cut off at the
    // end counts as malformed.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t length = CharacterLength(text, at);
    if (length <= 1) return {byte(at), 1};
    // The lead keeps 7 - length payload bits. For example, C3 A9 gives (0x03 << 6) | 0x29 =
    // U+00E9.
    char32_t point = byte(at) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (byte(at + i) & 0x3F);
    return {point, length};
}

}  // namespace windowlogic
