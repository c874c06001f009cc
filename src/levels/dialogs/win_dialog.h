#pragma once

namespace zandor {

class Field;
class Game;

/// Ends a won story level and saves the result. The first win of the last level opens the ending instead.
void showWinDialog(Game& game, Field& field);

}  // namespace zandor
