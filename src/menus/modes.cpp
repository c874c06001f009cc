#include "menus/modes.h"

#include "levels/dialogs/lose_dialog.h"

namespace zandor {

ScoringMode::ScoringMode(Game& game, Node& view)
    : Level(game, view,
            {.room = {"saloon_1.png", contentSize}, .progressSteps = EndlessClock::firstBarLength}) {
    swarm.killed.connect([this](const Bug&) { clock_.doStepOnProgress(EndlessClock::Step::kill); });
    swarm.escaped.connect([this](const Bug&) { clock_.doStepOnProgress(EndlessClock::Step::escape); });
    scoring_.rankReached.connect([this](const EndlessRank& rank) { clock_.setTimeToAdd(rank.timeToAdd); });
    clock_.ranOut.connect([this, &game] { showLoseDialog(game, field); });

    field.timers.performAfterDelay(
        1s, [this] { scoring_.generateWave(field.score.getPlayerScore()); }, forever);
}

ChildsMode::ChildsMode(Game& game, Node& view)
    : Level(game, view, {.room = {"childsbck.png", contentSize}, .style = TopBar::Style::child}) {
    field.timers.performAfterDelay(
        2s, [this] { childMode(swarm); }, forever);
}

}  // namespace zandor
