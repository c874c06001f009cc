#pragma once

#include "bugs/bug.h"
#include "core/field/field.h"

namespace zandor {

class Boss;

/// How a tool, a pit or a nest feels what runs into it. Tanks see to their meetings with tools themselves.
struct Sensor {
    /// The node's own box, unless another is given.
    decltype(BodySpec::shape) shape;
    std::function<void(Bug&)> onBug;
    std::function<void(Bug&)> onBugLeft;
    std::function<void(Boss&)> onBoss;
    std::function<void(Boss&)> onBossLeft;
};

/// The sensor ends with `node`.
void addSensor(Field& field, Node& node, Sensor sensor);

/// A listener that deals a boss the damage of `tool`.
std::function<void(Boss&)> hurtWith(PlacedTool& tool);

}  // namespace zandor
