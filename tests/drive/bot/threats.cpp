/*
 * Turns what the eyes have noticed into one list sorted by urgency. Bugs are entered first and
 * checked against the traps, then compared with one another for company, and tanks join after
 * that; the sort comes last, when each threat has its time and its doom.
 */
#include "drive/bot/threats.h"

namespace zandor {
namespace {

// The height on the screen at which `timeLeft` reaches zero.
constexpr double lastChance = 426;

/// A bug that stands or wanders may make a dash at any time.
double likelyDescent(const Bug& bug, Point velocity) {
    if (bug.isFrozen()) return 20;
    const double leastSpeed = bug.isRounded() ? 40 : 90;
    // A bug that crosses sideways at 200 points a second is taken to come down at 160, so from y =
    // 106 it has 320 / 160 = 2 s. Frozen, it would have 16 s.
    return std::max({velocity.y, 0.8 * length(velocity), leastSpeed});
}

bool flyTogether(const Bug& one, const Bug& other) {
    return one.type() == BugType::fly && other.type() == BugType::fly &&
           distance(one.position, other.position) < 70;
}

bool catches(const Trap& trap, const Threat& threat, Duration now) {
    const Bug& bug = *threat.bug;
    const bool immune = (trap.tool == Tool::Fire && bug.type() == BugType::ironBug) ||
                        (trap.tool == Tool::Saw && bug.type() == BugType::fly);
    // The test for downward movement also keeps the division below from dividing by zero.
    if (immune || bug.isJumper() || threat.velocity.y <= 0 || bug.position.y > trap.area.bottom) return false;

    // Negative for a bug already below the trap's top edge, which therefore counts as caught while
    // the trap lasts.
    const Duration way = 1s * (trap.area.top - bug.position.y) / threat.velocity.y;
    return trap.area.left <= bug.position.x && bug.position.x <= trap.area.right && now + way < trap.until;
}

}  // namespace

const Node& Threat::body() const {
    return bug ? static_cast<const Node&>(*bug) : *tank;
}

std::vector<Threat> weighThreats(const Eyes& eyes, const std::vector<Trap>& traps) {
    std::vector<Threat> threats;
    for (const Sighting<Bug>& seen : eyes.bugs()) {
        const Bug& bug = *seen.thing;
        Threat& threat = threats.emplace_back(Threat{.bug = &bug, .velocity = seen.velocity});
        threat.timeLeft = 1s * (lastChance - bug.position.y) / likelyDescent(bug, seen.velocity);
        threat.isDoomed =
            std::ranges::any_of(traps, [&](const Trap& trap) { return catches(trap, threat, eyes.now()); });
    }
    // Needs the full list of bugs, and must run before the tanks are added, since it follows `bug`
    // without a check for null.
    for (Threat& threat : threats) {
        threat.fliesInCompany = std::ranges::any_of(threats, [&](const Threat& other) {
            return &other != &threat && flyTogether(*threat.bug, *other.bug);
        });
    }
    for (const Sighting<Tank>& seen : eyes.tanks()) {
        const Tank& tank = *seen.thing;
        threats.push_back({.tank = &tank,
                           .velocity = seen.velocity,
                           .timeLeft = 1s * (lastChance - tank.position.y) / std::max(seen.velocity.y, 40.0),
                           .isDoomed = tank.spyDirectedToIt});
    }
    std::ranges::stable_sort(threats, {}, [](const Threat& threat) {
        // False sorts before true, so a doomed threat comes after the others however little time
        // it has.
        return std::pair{threat.isDoomed, threat.timeLeft};
    });
    return threats;
}

}  // namespace zandor
