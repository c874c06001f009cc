#pragma once

#include "platform/geometry.h"
#include "platform/random.h"

namespace zandor {

/// A number of a level's design: a fixed one, or `between` two, drawn anew each time it is used.
class Number {
public:
    constexpr Number(double fixed) : least_(fixed), greatest_(fixed) {}

    [[nodiscard]] double draw(Random& random) const {
        if (least_ == greatest_) return least_;
        return random.between(static_cast<int>(least_), static_cast<int>(greatest_));
    }

private:
    friend constexpr Number between(int least, int greatest);

    double least_;
    double greatest_;
};

/// A whole number, both ends included.
constexpr Number between(int least, int greatest) {
    Number number{static_cast<double>(least)};
    number.greatest_ = greatest;
    return number;
}

/// A point whose coordinates may be left to chance.
struct Spot {
    constexpr Spot(Number across, Number down) : x(across), y(down) {}
    constexpr Spot(Point point) : x(point.x), y(point.y) {}

    [[nodiscard]] Point draw(Random& random) const { return {x.draw(random), y.draw(random)}; }

    Number x;
    Number y;
};

}  // namespace zandor
