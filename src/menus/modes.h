#pragma once

#include "bugs/endless/scoring.h"
#include "core/field/endless_clock.h"
#include "levels/level.h"

namespace zandor {

/// The endless mode: no lives, ever harder waves, and a clock to beat.
class ScoringMode : public Level {
public:
    ScoringMode(Game& game, Node& view);

    /// The ranks that the game climbs.
    Scoring scoring{swarm};

private:
    EndlessClock clock_{field, topBar};
};

/// The child mode: no lives, no clock and no end.
class ChildsMode : public Level {
public:
    ChildsMode(Game& game, Node& view);
};

}  // namespace zandor
