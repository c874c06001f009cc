/*
 * Shows the result dialog for a lost game, with a picture and sound chosen by the level number. In
 * the endless mode it also saves the score and shows it beside the best one.
 */
#include "levels/dialogs/lose_dialog.h"

#include <array>

#include "levels/dialogs/dialog.h"

namespace zandor {
namespace {

constexpr std::array bossLoseSounds{Sound::bossLoose1, Sound::bossLoose2, Sound::bossLoose3};

void showEndlessResult(Node& dialog, LevelConfig& saves, int score) {
    // Saving comes first, because its result supplies both the best score to print and the flag
    // for the bonus picture.
    const EndlessHighScoreResult result = saves.updateEndlessHighScore(score);
    dialog.add<Text>("Best Score : " + std::to_string(result.HighScore), lightText(15), Point{65, 200},
                     anchor::bottomLeft);
    dialog.add<Text>("Current Score :  " + std::to_string(score), lightText(15), Point{65, 226},
                     anchor::bottomLeft);
    if (result.newHighScore) {
        dialog.add<Image>(Picture{"bonus_enabled.png", {48, 40}}, Point{210, 275}, anchor::bottomCentre);
    }
}

}  // namespace

void showLoseDialog(Game& game, Field& field) {
    const int level = game.currentLevelNumber;
    const bool timeIsUp = level == endlessModeNumber;
    Node& dialog = openResultDialog(game, field, timeIsUp ? "timeout.png" : "lose_dialog.png");
    // Old sounds are stopped before the new one starts, or the losing sound would be cut off too.
    field.sounds.stopAllSounds();
    field.sounds.playSound(isBossLevel(level) ? field.random.pick(bossLoseSounds) : Sound::gameLoose1);
    if (timeIsUp) showEndlessResult(dialog, game.levelConfig, field.score.getPlayerScore());
}

}  // namespace zandor
