#include "levels/level.h"

#include "core/field/bonus_areas.h"
#include "core/game/game.h"
#include "levels/dialogs/lose_dialog.h"
#include "levels/dialogs/pause_dialog.h"
#include "levels/dialogs/win_dialog.h"

namespace zandor {
namespace {

std::optional<int> startingLives(const Game& game) {
    constexpr int usualLives = 4;
    if (game.currentLevelNumber < 0) return std::nullopt;
    return isBossLevel(game.currentLevelNumber) ? usualLives + game.bonusLifes : usualLives;
}

}  // namespace

Level::Level(Game& game, Node& view, const LevelSetup& setup)
    : field(game, view, setup.room, startingLives(game)),
      topBar(field, setup.style, setup.progressSteps),
      winCheck(field.timers, [this] { return swarm.empty() && tanks.empty(); }) {
    game.currentGameStage = GameStage::inLevelsStage;
    addScoreFlashers(field);

    const auto pauseHandler = [this, &game] {
        if (field.gameIsActive()) showPauseDialog(game, field);
    };
    topBar.pausePressed.connect(pauseHandler);
    game.pauseRequested.connect(*this, pauseHandler);
    field.lives.ranOut.connect([this, &game] { showLoseDialog(game, field); });
    winCheck.won.connect([this, &game] { showWinDialog(game, field); });
}

}  // namespace zandor
