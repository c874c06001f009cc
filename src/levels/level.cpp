/*
 * Builds one game and connects its parts: presses on capsules and hammer blows on tanks go to the
 * tools, escaped robots steal a tool, and pausing, losing and winning open their dialogs. Lives,
 * basket and toolbar follow from the current level number, which must therefore be set before a
 * level is constructed.
 */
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
    // Bonus lives count only against a boss: with 2 of them the player starts with 4 + 2 = 6.
    return isBossLevel(game.currentLevelNumber) ? usualLives + game.bonusLifes : usualLives;
}

Basket basketOf(const Game& game) {
    return game.currentLevelNumber < 0 ? Basket{} : game.basket;
}

Toolbar::Style toolbarStyle(const Game& game) {
    return game.currentLevelNumber == childModeNumber ? Toolbar::Style::child : Toolbar::Style::plain;
}

}  // namespace

Level::Level(Game& game, Node& view, const LevelSetup& setup)
    : field(game, view, setup.room, startingLives(game)),
      topBar(field, setup.style, setup.progressSteps),
      tools({field, swarm, tanks, night, game.platform.assets}, basketOf(game), toolbarStyle(game)),
      winCheck(field.timers, [this] { return swarm.empty() && tanks.empty(); }) {
    game.currentGameStage = GameStage::inLevelsStage;
    addScoreFlashers(field);

    const auto useToolAt = [this](Point at) { tools.useAt(at); };
    swarm.capsulePressed.connect(useToolAt);
    tanks.hammerStruck.connect(useToolAt);
    swarm.robotEscaped.connect([this] { tools.theft.stealTool(); });

    const auto pauseHandler = [this, &game] {
        // A pause request is ignored while the game is not active, so it cannot put a second
        // dialog over an open one.
        if (field.gameIsActive()) showPauseDialog(game, field);
    };
    topBar.pausePressed.connect(pauseHandler);
    // This signal belongs to the game, not to the level, so the level is passed along with a
    // handler that captures it.
    game.pauseRequested.connect(*this, pauseHandler);
    field.lives.ranOut.connect([this, &game] { showLoseDialog(game, field); });
    winCheck.won.connect([this, &game] { showWinDialog(game, field); });
}

Level::~Level() {
    swarm.removeAllBugs();
}

}  // namespace zandor
