/*
 * Closes a won story level: it takes the result, stops the game, shows score and rating, and saves
 * what was earned. The button that goes on leads to the next level's shop, or to the ending after
 * the last level.
 */
#include "levels/dialogs/win_dialog.h"

#include <array>

#include "levels/dialogs/dialog.h"

namespace zandor {
namespace {

constexpr std::array winSounds{Sound::gameWin1, Sound::gameWin2};

void recordWin(Game& game, const LevelProgress& result) {
    const int level = result.levelNumber;
    game.levelConfig.updateLevelData(result);
    if (level < lastLevel) game.levelConfig.saveNewLevel(level + 1);
    game.socialService.postStageAndStoryHeroes(stageOf(level));
    game.socialService.unlockLevelAchievement(level);
    // Beating a boss also opens the next stage, except after the last level, which has none.
    if (isBossLevel(level) && level < lastLevel) game.levelConfig.unlockStage(stageOf(level) + 1);
}

void goOn(Game& game) {
    if (game.currentLevelNumber == lastLevel) return game.changeScene("end_story", SceneEffect::crossfade);
    // The number must rise before the scene changes: after level 7 the shop opens for level 8.
    ++game.currentLevelNumber;
    game.changeScene("tools_dialog", SceneEffect::crossfade);
}

}  // namespace

void showWinDialog(Game& game, Field& field) {
    const int level = game.currentLevelNumber;
    const LevelProgress result{level, field.score.getPlayerScore(), field.score.getPlayerRating(level)};
    field.pauseGame();
    field.sounds.stopAllSounds();
    field.sounds.playSound(field.random.pick(winSounds));

    // A best score of 0 marks the last level as not yet won, so this test has to come before the
    // result is saved.
    if (level == lastLevel && game.levelConfig.bestScore(level) == 0) {
        game.levelConfig.updateLevelData(result);
        game.socialService.unlockLevelAchievement(level);
        return goOn(game);
    }

    Node& dialog = openResultDialog(game, field, "win_dialog.png");
    addResultButton(dialog, 158, [&game] { goOn(game); });
    dialog.add<Text>("Score : " + std::to_string(result.playerScore), lightText(17),
                     field.layout.text({65, 210}), anchor::bottomLeft);
    dialog.add<Image>(Picture{"win_dialog_rating_" + std::to_string(result.playerRating) + ".png", {63, 29}},
                      Point{200, 213}, anchor::bottomLeft);
    // The win is saved as the dialog opens, so it is kept whichever button the player presses.
    recordWin(game, result);
}

}  // namespace zandor
