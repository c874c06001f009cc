/*
 * Runs the two modes as levels fed by repeating timers: one makes a wave each second to suit the
 * score, the other calls childMode every two seconds. In the endless mode kills, escapes and new
 * ranks drive the clock, and the clock running out brings the lose dialog.
 */
#include "menus/modes.h"

#include "core/game/game.h"
#include "levels/dialogs/lose_dialog.h"

namespace zandor {
namespace {

/// Makes a mode the current level.
Game& inMode(Game& game, int number) {
    // Called within the arguments to the base class, so the number is already set when Level's
    // constructor runs.
    game.currentLevelNumber = number;
    return game;
}

}  // namespace

ScoringMode::ScoringMode(Game& game, Node& view)
    : Level(inMode(game, endlessModeNumber), view,
            {.room = {"saloon_1.png", contentSize}, .progressSteps = EndlessClock::firstBarLength}) {
    swarm.killed.connect([this](const Bug&) { clock_.doStepOnProgress(EndlessClock::Step::kill); });
    swarm.escaped.connect([this](const Bug&) { clock_.doStepOnProgress(EndlessClock::Step::escape); });
    scoring.rankReached.connect([this](const EndlessRank& rank) { clock_.setTimeToAdd(rank.timeToAdd); });
    clock_.ranOut.connect([this, &game] { showLoseDialog(game, field); });

    field.timers.performAfterDelay(
        1s, [this] { scoring.generateWave(field.score.getPlayerScore()); }, forever);
}

ChildsMode::ChildsMode(Game& game, Node& view)
    : Level(inMode(game, childModeNumber), view,
            {.room = {"childsbck.png", contentSize}, .style = TopBar::Style::child}) {
    field.timers.performAfterDelay(
        2s, [this] { childMode(swarm); }, forever);
}

}  // namespace zandor
