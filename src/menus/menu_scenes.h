#pragma once

namespace zandor {

class Game;

/// Gives the director every scene but the story levels. A run starts with "loading".
void addMenuScenes(Game& game);

}  // namespace zandor
