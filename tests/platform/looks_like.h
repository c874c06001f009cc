/*
 * Prints a Colour as numbers and matches one with a margin on red, green and blue, whatever the
 * fourth field holds.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/display/style.h"

namespace zandor {

inline constexpr Colour red{255, 0, 0};
inline constexpr Colour blue{0, 0, 255};

inline void PrintTo(Colour colour, std::ostream* out) {
    *out << '(' << +colour.red << ", " << +colour.green << ", " << +colour.blue << ')';
}

/// The same colour, but for the rounding of blends.
inline auto looksLike(Colour wanted) {
    // The margin is four either way, so a wanted 100 admits 96 to 104.
    const auto near = [](int value) {
        return testing::AllOf(testing::Ge(value - 4), testing::Le(value + 4));
    };
    return testing::FieldsAre(near(wanted.red), near(wanted.green), near(wanted.blue), testing::_);
}

}  // namespace zandor
