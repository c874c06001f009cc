#pragma once

namespace zandor {

class Game;

/// Tells the director of every scene, and opens the first.
void startGame(Game& game);

}  // namespace zandor
