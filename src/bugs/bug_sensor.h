#pragma once

#include "bugs/bug.h"
#include "core/field/field.h"

namespace zandor {

/// Tells of each bug that comes to touch the box of `node`.
inline void addBugSensor(Field& field, Node& node, std::function<void(Bug&)> onBug) {
    const auto onContact = [onBug = std::move(onBug)](ContactPhase phase, Node& other) {
        auto* bug = dynamic_cast<Bug*>(&other);
        if (bug && phase == ContactPhase::began) onBug(*bug);
    };
    field.physics.addBody(node, {.filter = toolFilter, .onContact = onContact});
}

}  // namespace zandor
