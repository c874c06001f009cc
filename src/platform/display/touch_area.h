#pragma once

#include <functional>

#include "platform/display/node.h"

namespace zandor {

/// An invisible box that takes touches, to be laid over something drawn in a larger picture.
Node& addTouchArea(Node& parent, Box box, Degrees rotation = 0_deg);
Node& addRoundTouchArea(Node& parent, Point centre, double radius);

/// Makes `node` a button: it takes every touch, and acts on those of one phase.
void onPhase(Node& node, TouchPhase phase, std::function<void()> action);

}  // namespace zandor
