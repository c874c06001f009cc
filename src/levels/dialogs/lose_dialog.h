#pragma once

namespace zandor {

class Field;
class Game;

/// Ends the game: the last life has gone, or the endless mode's time is up, whose best score it saves.
void showLoseDialog(Game& game, Field& field);

}  // namespace zandor
