#pragma once

#include "platform/display/shapes.h"

namespace zandor {

class Game;

/// The arrow by which a selector goes back to `scene`, on a touch of that phase.
void addBackButton(Game& game, Node& view, Point centre, TouchPhase phase, const std::string& scene);

}  // namespace zandor
