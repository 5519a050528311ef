// Reading UTF-8 text a character at a time, for the texts the window and the
// files it writes take apart: the calendar event's folding and escaping, and
// where a place's name may not break.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace windowlogic {

// The length of the well-formed UTF-8 character at text[at], 0 if there is none
// (Unicode's table 3-7: no overlong forms, no surrogates, nothing past U+10FFFF).
std::size_t CharacterLength(std::string_view text, std::size_t at);

// The code point of the character at text[at] and its length; a byte that
// starts no well-formed character stands for itself, length 1.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at);

}  // namespace windowlogic
