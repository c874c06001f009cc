#pragma once

#include <functional>
#include <string>

#include "core/field/field.h"
#include "core/game/game.h"

namespace zandor {

/// Pauses the game and dims it. Gives the group to build the dialog in.
Node& openDialog(Field& field);

/// The same for the end of a game, with its picture and the menu and retry buttons drawn in that.
Node& openResultDialog(Game& game, Field& field, const std::string& picture);

/// A button of a result dialog, in the row of the others.
void addResultButton(Node& dialog, double x, std::function<void()> action);

/// Leaves for the stage's levels, or from a mode for the main menu.
void menuBtnHandler(Game& game);

/// Leaves for the level's shop, or starts a mode afresh.
void retry(Game& game);

}  // namespace zandor
