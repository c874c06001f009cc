#pragma once

#include "core/field/remains.h"

namespace zandor {

inline void removeAfter(Field& field, Node& node, Duration time) {
    field.timers.performAfterDelay(time, [&node] { node.remove(); }).endsWith(node);
}

struct Lifetime {
    Duration fadesFrom;
    Duration endsAt;
};

/// Lets a tool wear out. The fade stands still with the game, so a tool that works can always be seen.
inline void wearOut(Field& field, Node& tool, Lifetime life) {
    field.play.dissolve(tool, life.endsAt - life.fadesFrom, life.fadesFrom);
}

/// A tool that tanks and the last boss can run over.
class WreckableTool : public PlacedTool {
public:
    WreckableTool(Field& field, Name toolName, Point at, Size box, Picture wreck)
        : PlacedTool(toolName, at, box), field_(field), wreck_(std::move(wreck)) {
        canDamagedByBoss = true;
    }

    void destroy() override {
        if (!alive()) return;
        leaveRemains(field_, wreck_, position, {.delay = 3s, .time = 4s});
        remove();
    }

private:
    Field& field_;
    Picture wreck_;
};

}  // namespace zandor
