/*
 * Replaces %1 to %9 in a pattern with the given parts in one left-to-right pass, never rescanning
 * inserted text.
 */
#include "fill.h"

namespace windowlogic {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string text;
    text.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only one digit is read: "%12" is part one followed by "2", and "%0" stays as written.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < parts.size()) {
                text += parts.begin()[index];
                // Skips the digit just replaced.
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace windowlogic
