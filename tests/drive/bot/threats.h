#pragma once

#include <vector>

#include "drive/bot/eyes.h"

namespace zandor {

/// A tool that has been put down, and kills what walks into it.
struct Trap {
    Tool tool;
    Box area;
    Duration until;
};

/// A bug or a tank on its way to cost lives.
struct Threat {
    [[nodiscard]] const Node& body() const;

    /// One of the two is null.
    const Bug* bug = nullptr;
    const Tank* tank = nullptr;
    /// In points a second.
    Point velocity;
    /// Until it is likely to be beneath the toolbar, and lost.
    Duration timeLeft;
    /// It is heading into a trap.
    bool isDoomed = false;
    /// It flies so close to another that one swat may get both.
    bool fliesInCompany = false;
};

/// All that has been noticed, the most urgent first and the doomed last.
std::vector<Threat> weighThreats(const Eyes& eyes, const std::vector<Trap>& traps);

}  // namespace zandor
