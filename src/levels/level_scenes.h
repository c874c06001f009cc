#pragma once

namespace zandor {

class Game;

/// Tells the director of the story's levels.
void addLevelScenes(Game& game);

}  // namespace zandor
