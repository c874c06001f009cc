/*
 * Registers the menu and level scenes before opening "loading", and checks the saves once the
 * platform has settled.
 */
#include "app/scenes.h"

#include "core/game/game.h"
#include "levels/level_scenes.h"
#include "menus/menu_scenes.h"

namespace zandor {

void startGame(Game& game) {
    addMenuScenes(game);
    addLevelScenes(game);
    game.changeScene("loading");
    game.platform.settle();
    game.checkSaves();
}

}  // namespace zandor
