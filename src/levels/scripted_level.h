#pragma once

#include "levels/level.h"
#include "levels/script.h"

namespace zandor {

/// A story level that runs by the clock, from its script.
class ScriptedLevel : public Level {
public:
    ScriptedLevel(Game& game, Node& view, Script script);

private:
    void tick();

    Script script_;
    double tick_ = 0;
};

}  // namespace zandor
