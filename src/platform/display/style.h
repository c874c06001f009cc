#pragma once

#include <cstdint>

namespace zandor {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

enum class Font { AmazGoDa, system, systemBold };

struct TextStyle {
    /// The height of the font's em square, in points.
    double size = 16;
    Colour colour = white;
    Font font = Font::AmazGoDa;
    /// A thin dark rim, which keeps light letters readable on any ground. It adds nothing to the text's box.
    bool outlined = false;
    /// Whether several lines are centred on one another, rather than flush left.
    bool centred = false;
    /// Lines longer than this are broken at a blank; 0 breaks at line ends only.
    double wrapWidth = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// White letters, for wood and dark grounds.
constexpr TextStyle lightText(double size) {
    return {.size = size, .outlined = true};
}

/// Dark letters, for paper.
constexpr TextStyle inkText(double size) {
    return {.size = size, .colour = {26, 15, 0}};
}

}  // namespace zandor
