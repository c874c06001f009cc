#pragma once

namespace zandor {

class Field;
class Game;

/// Pauses the game under a panel that slides up from the bottom edge.
void showPauseDialog(Game& game, Field& field);

}  // namespace zandor
