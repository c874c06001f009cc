#pragma once

#include <cstddef>
#include <string_view>

namespace zandor {

/// Whether a text is UTF-8 made of whole letters: each begins with a byte that says how many follow, and
/// has them all. It reads the bytes itself, so as to share no fault with the game's own reading of letters.
[[nodiscard]] constexpr bool isWholeLetters(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        const int following = first < 0x80            ? 0
                              : first >> 5 == 0b110   ? 1
                              : first >> 4 == 0b1110  ? 2
                              : first >> 3 == 0b11110 ? 3
                                                      : -1;
        if (following < 0) return false;
        for (int i = 0; i < following; ++i, ++at) {
            if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return false;
        }
    }
    return true;
}

static_assert(isWholeLetters("Zand\u00f6r \u65e5\U0001F600"));
static_assert(!isWholeLetters("\xc3") && !isWholeLetters("\xa9") && !isWholeLetters("\xe6\x97"));

}  // namespace zandor
