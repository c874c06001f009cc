#pragma once

#include <cstddef>
#include <string_view>

namespace zandor {

/// Texts are UTF-8, so one letter may take several bytes; a text is only ever cut where a letter begins.
[[nodiscard]] constexpr bool beginsALetter(std::string_view text, std::size_t at) {
    return at == 0 || at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

/// Where the letter that holds the byte `at` begins.
[[nodiscard]] constexpr std::size_t letterStart(std::string_view text, std::size_t at) {
    while (!beginsALetter(text, at)) --at;
    return at;
}

/// Where the letter after the one that begins at `at` begins, or the text's end.
[[nodiscard]] constexpr std::size_t nextLetter(std::string_view text, std::size_t at) {
    do ++at;
    while (!beginsALetter(text, at));
    return at;
}

}  // namespace zandor
