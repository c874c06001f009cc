#pragma once

namespace zandor {

class Game;

/// Tells the director of every scene, opens the first, and says so when the saves cannot be written.
void startGame(Game& game);

}  // namespace zandor
