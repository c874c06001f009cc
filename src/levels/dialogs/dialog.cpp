/*
 * Builds the dimmed layer that dialogs stand on, and the result dialog shared by winning and
 * losing. The picture already shows the buttons, so only touch areas are laid over it.
 */
#include "levels/dialogs/dialog.h"

#include "platform/display/touch_area.h"

namespace zandor {

Node& openDialog(Field& field) {
    field.pauseGame();
    Node& dialog = field.layers.getDialogsDG().add();
    dialog.add<Rectangle>(field.layout.visibleArea(), black).alpha = 0.7;
    return dialog;
}

Node& openResultDialog(Game& game, Field& field, const std::string& picture) {
    Node& dialog = openDialog(field);
    dialog.add<Image>(Picture{picture, {233, 145}}, contentCentre);
    addResultButton(dialog, 79, [&game] { menuBtnHandler(game); });
    addResultButton(dialog, 119, [&game] { retry(game); });
    return dialog;
}

void addResultButton(Node& dialog, double x, std::function<void()> action) {
    onPhase(addTouchArea(dialog, Box::around({x, 278}, {36, 36})), TouchPhase::ended, std::move(action));
}

void menuBtnHandler(Game& game) {
    const int level = game.currentLevelNumber;
    // A positive number is a story level and a negative one a mode, which has no level selector to
    // go back to.
    game.currentGameStage = GameStage::inMenu;
    game.changeScene(level > 0 ? levelSelectorSceneName(stageOf(level)) : "index", SceneEffect::crossfade);
}

void retry(Game& game) {
    const bool story = game.currentLevelNumber > 0;
    // The level number is left alone, so the shop leads back to the same level; a mode reloads the
    // scene now showing.
    game.changeScene(story ? "tools_dialog" : game.platform.director.sceneName(), SceneEffect::crossfade);
}

}  // namespace zandor
