#pragma once

#include "core/game/level_config.h"
#include "menus/menu_player.h"

namespace zandor {

/// Finds the way from one level of the story to the next by touch alone, and leaves the fights to a bot.
class StoryPlayer : public MenuPlayer {
public:
    using MenuPlayer::MenuPlayer;

    /// From the main menu to the shop of the stage's first level.
    void enterStage(int stage);
    /// From the main menu.
    void openMap(int stage);
    /// From a map.
    void returnToMainMenu();

    /// From the level's shop, with another basket after each defeat. Gives the winning score, or none if
    /// the level is still not won after many tries.
    std::optional<int> win(int number);
    /// From the dialog of a won level to the next level's shop, or after a boss to the stage's map.
    void goOnFrom(int number);

    /// Until a dialog opens or the scene is left; false if neither happens.
    bool waitForOutcome();

    int defeats = 0;

private:
    void buy(const Basket& basket);
    void waitForScene(const std::string& name);
};

}  // namespace zandor
