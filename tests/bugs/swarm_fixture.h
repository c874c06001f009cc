/*
 * Gives bug tests a headless game with an empty level open, short names for its parts, and helpers
 * to release bugs, pause and read the result. A test derives from it or uses it under another
 * name.
 */
#pragma once

#include <gmock/gmock.h>

#include "drive/headless_game.h"

namespace zandor {

/// An empty level to put bugs in.
class SwarmFixture : public testing::Test {
protected:
    explicit SwarmFixture(Basket basket = {{Tool::Knife}, {Tool::Capsule}})
        : level(game.openEmptyLevel(std::move(basket))) {}

    /// Makes the request, and gives the bug that it brings at once.
    Handle<Bug> release(const Release& request) {
        swarm.spawners.release(request);
        // The bug enters the table by the time the moment is settled, and the newest stands last.
        // The request must therefore bring one at once.
        game.platform.settle();
        return *swarm.getActiveBugsTable().back();
    }

    void pauseFor(Duration time) {
        field.pauseGame();
        game.wait(time);
        field.resumeGame();
    }

    [[nodiscard]] std::vector<std::string_view> kindsAlive() const {
        std::vector<std::string_view> names;
        for (const Bug* bug : swarm.getActiveBugsTable()) names.push_back(bug->kind.name);
        return names;
    }

    [[nodiscard]] int score() const { return field.score.getPlayerScore(); }

    // Must stay the first member, as the level is opened from it and the other references lead
    // into that level.
    HeadlessGame game;
    Level& level;
    Field& field = level.field;
    Swarm& swarm = level.swarm;
};

MATCHER_P(IsAbout, point, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return distance(arg, point) < 0.01;
}

}  // namespace zandor
