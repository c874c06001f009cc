#pragma once

#include "core/field/field.h"

namespace zandor {

struct CircleShield {
    Point centre;
    double radius = 0;
};

struct RectangleShield {
    Point centre;
    Size size;
    Degrees rotation;
};

/// What gets through a shield while the racket is in hand. Nothing else ever does.
enum class RacketPasses { swat, wholeTouch };

/// Lays an invisible shield over the crawling bugs, which swallows the touches meant for them.
void AddObjectsTouchListener(Field& field, CircleShield shield);
void AddObjectsTouchListener(Field& field, RectangleShield shield, RacketPasses passes = RacketPasses::swat);
/// Makes a picture its own shield.
void AddObjectsTouchListener(Field& field, Node& object, RacketPasses passes = RacketPasses::swat);

}  // namespace zandor
