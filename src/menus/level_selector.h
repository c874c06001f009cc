#pragma once

#include "platform/scenes/scene.h"
#include "platform/time/timeline.h"

namespace zandor {

class Game;
class SavedLevels;

/// A stage's map, with a spot for each of its levels. Opening it also hands out what its stars have earned.
class LevelSelector : public Scene {
public:
    LevelSelector(Game& game, Node& view, int stage);

private:
    void addSpot(int level, const SavedLevels& saved);
    void countStars(int stage, const SavedLevels& saved);
    /// The first choice stands.
    void choose(int level);

    Game& game_;
    Node& view_;
    Timeline timeline_;
    Task choice_;
};

}  // namespace zandor
