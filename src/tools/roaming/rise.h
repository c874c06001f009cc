#pragma once

#include "core/field/field.h"

namespace zandor {

/// Moves `node` up from the bottom edge until it is past the top, and removes it there.
inline void riseThroughRoom(Field& field, Node& node, Duration time) {
    node.position.y = contentSize.height;
    field.play.tween(node, {.y = -80, .time = time, .onComplete = [&node] { node.remove(); }});
}

}  // namespace zandor
