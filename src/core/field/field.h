#pragma once

#include <optional>

#include "core/field/layers.h"
#include "core/field/lives.h"
#include "core/field/placed_tool.h"
#include "core/field/score.h"
#include "core/field/tool_selection.h"
#include "core/game/layout.h"
#include "core/game/timer_class.h"
#include "core/game/transition_manager.h"
#include "platform/display/shapes.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace zandor {

class Game;

/// A bug below this line at the end of a step has escaped.
inline constexpr double escapeLine = 470;

// Bugs never meet bugs, nor tools tools; a tank meets both.
inline constexpr CollisionFilter bugFilter{.category = 1, .mask = 2};
inline constexpr CollisionFilter toolFilter{.category = 2, .mask = 1};
inline constexpr CollisionFilter tankFilter{.category = 3, .mask = 3};

/// One level's empty stage: its layers, its time, its contacts and its tally.
class Field : public Tracked {
public:
    /// Lays the room and starts the level's music. The two modes have no lives.
    Field(Game& game, Node& view, const Picture& room, std::optional<int> startingLives);
    ~Field();

    /// False while any dialog is open.
    [[nodiscard]] bool gameIsActive() const { return !play.paused(); }
    void pauseGame();
    void resumeGame();

    Sounds& sounds;
    Random& random;
    const Layout& layout;

    const Layers layers;

    /// Stands still during a pause, and the timers and the five groups below with it.
    Timeline play;
    TimerClass timers{play};
    TransitionManager CloudtransitionManager{play};
    TransitionManager NighttransitionManager{play};
    TransitionManager BosstransitionManager{play};
    TransitionManager bossEffecttransitionManager{play};
    TransitionManager HiddenBugstransitionManager{play};
    /// Runs on during a pause: fading remains, the dialogs themselves.
    Timeline plain;

    Physics physics;
    Score score;
    Lives lives;
    ToolSelection selection;
    /// The placed tools that hurt a boss by overlapping it. A wrecked tool is gone, and so not listed.
    HandleList<PlacedTool> BossToolsTable;

    /// A touch has reached the floor, or a bug has passed one on.
    Signal<const Touch&> touched;
    Signal<> paused;
    Signal<> resumed;
};

}  // namespace zandor
