/*
 * Chooses, places and remembers the tools that run out. Spray and the tools in `placings` take two
 * moves: `pick` takes one up from the belt, and a later `followThrough` puts it down or drags it,
 * which is when it is noted in `traps_`. `isStanding` reads those notes to keep a tool from being
 * spent while it is still at work. A move that made no touch returns false, so that the caller can
 * try its next choice.
 */
#include "drive/bot/charges.h"

#include <array>

namespace zandor {
namespace {

/// What a player comes to know about a tool that is put down.
struct Placing {
    Tool tool;
    /// The part of the field that it keeps clear.
    Size reach;
    Duration lasts;
};

constexpr auto placings = std::to_array<Placing>({
    {Tool::Laser, {280, 10}, 19s},
    {Tool::Electricity, {180, 160}, 20s},
    {Tool::Fire, {170, 120}, 16s},
    {Tool::Saw, {90, 50}, 21s},
    {Tool::Bomb, {180, 160}, 0.8s},
    {Tool::Mine, {0, 0}, 3s},
    {Tool::Poison, {0, 0}, 1s},
});

/// In the order they are turned to.
constexpr std::array reliefs{Tool::Remote,      Tool::SpyBug, Tool::Mine, Tool::Laser, Tool::Spray,
                             Tool::Electricity, Tool::Fire,   Tool::Ice,  Tool::Bomb,  Tool::Saw};

/// Those that go on killing, seen or unseen.
constexpr std::array barriers{Tool::Laser, Tool::Spray, Tool::Electricity, Tool::Fire, Tool::Saw};

/// Just above the toolbar.
constexpr Box mist{15, 405, 305, 415};
constexpr Duration mistLasts = 5s;

constexpr std::array baitColumns{160.0, 100.0, 220.0, 40.0, 280.0};

// Null marks a tool that is not put down, so a new one needs a row in `placings` before
// `followThrough` will place it.
const Placing* placingOf(Tool tool) {
    const auto* const found = std::ranges::find(placings, tool, &Placing::tool);
    return found == placings.end() ? nullptr : &*found;
}

const Tank* firstTank(const std::vector<Threat>& threats) {
    const auto found =
        std::ranges::find_if(threats, [](const Threat& threat) { return threat.tank && !threat.isDoomed; });
    return found == threats.end() ? nullptr : found->tank;
}

template <class Test>
auto countBugs(const std::vector<Threat>& threats, Test test) {
    return std::ranges::count_if(
        threats, [&](const Threat& threat) { return threat.bug && !threat.isDoomed && test(threat); });
}

bool isRobot(const Threat& threat) {
    return threat.bug->kind.isRobot && !threat.bug->willBeInsideTheHole;
}

/// How many bugs a tool at `centre` is likely to kill: a bomb those there, the others those on their way.
auto catchOf(const Placing& placing, Point centre, const std::vector<Threat>& threats) {
    Box area = Box::around(centre, placing.reach);
    // Stretched up to the top, the box also counts bugs still above the tool: a laser at y 340
    // catches from 0 to 345, not just from 335.
    if (placing.tool != Tool::Bomb) area.top = 0;
    return countBugs(threats, [&](const Threat& threat) {
        // Counts a bug where it will be in 0.4 seconds: from y 200 at 50 points a second, that is
        // y 220.
        return area.contains(threat.bug->position + threat.velocity * 0.4);
    });
}

Point bestPlace(const Placing& placing, const std::vector<Threat>& threats) {
    const Tank* tank = firstTank(threats);
    if (tank && placing.tool == Tool::Mine) return tank->position + Point{0, tank->size.height / 2 + 5};

    Point best{contentCentre.x, 340};
    for (const double y : {340, 390, 280, 220, 160}) {
        for (const double x : {160, 130, 190, 100, 220, 70, 250}) {
            // Only a larger catch replaces the best so far, so ties go to the earlier place, and
            // without bugs the middle at y 340 stays.
            if (catchOf(placing, {x, y}, threats) > catchOf(placing, best, threats)) best = {x, y};
        }
    }
    return best;
}

}  // namespace

bool Charges::followThrough(const std::vector<Threat>& threats) {
    if (placingOf(belt_.inHand())) return putDown(threats);
    // The mist lasts five seconds and is renewed in its last one. If another tool is in hand, this
    // move only takes up the spray, and the drag is left to a later one.
    if (!belt_.isRunning(Tool::Spray) || isStanding(Tool::Spray, 1s)) return false;
    belt_.inHand() == Tool::Spray ? sprayAcross() : belt_.pick(Tool::Spray);
    return true;
}

bool Charges::counter(const std::vector<Threat>& threats) {
    const auto fading = countBugs(threats, [](const Threat& threat) { return threat.bug->alpha < 1; });
    return (eyes_.isBlinded() && pick(Tool::NightRadar)) || (fading >= 3 && pick(Tool::Radar)) ||
           (countBugs(threats, isRobot) >= 2 && pick(Tool::Remote));
}

bool Charges::relieve(const std::vector<Threat>& threats) {
    return std::ranges::any_of(reliefs, [&](Tool tool) { return helps(tool, threats) && pick(tool); });
}

bool Charges::stopLeak() {
    // One standing barrier is enough here, whereas `useUp` goes on to add others beside it.
    return std::ranges::none_of(barriers, [this](Tool tool) { return isStanding(tool); }) &&
           std::ranges::any_of(barriers, [this](Tool tool) { return pick(tool); });
}

bool Charges::useUp() {
    return std::ranges::any_of(barriers, [this](Tool tool) { return !isStanding(tool) && pick(tool); });
}

bool Charges::layBait() {
    return !isStanding(Tool::Poison) && pick(Tool::Poison);
}

const std::vector<Trap>& Charges::traps() {
    std::erase_if(traps_, [this](const Trap& trap) { return trap.until <= eyes_.now(); });
    return traps_;
}

bool Charges::isStanding(Tool tool, Duration longerThan) const {
    return std::ranges::any_of(
        traps_, [&](const Trap& trap) { return trap.tool == tool && trap.until > eyes_.now() + longerThan; });
}

bool Charges::helps(Tool tool, const std::vector<Threat>& threats) const {
    if (isStanding(tool)) return false;
    if (tool == Tool::Remote) return countBugs(threats, isRobot) > 0;
    if (tool == Tool::SpyBug || tool == Tool::Mine) {
        const Tank* tank = firstTank(threats);
        return tank && tank->position.y > 0 && tank->position.y < 310 && tank->hits() > 8;
    }
    // Remote, spy bug and mine are decided above; the rest wait while spray or laser is at work.
    if (isStanding(Tool::Spray) || isStanding(Tool::Laser)) return false;

    const auto running = countBugs(threats, [](const Threat& threat) { return !threat.bug->isFrozen(); });
    if (tool == Tool::Ice) return running >= 4;
    if (tool != Tool::Bomb) return running >= 3;
    const Placing& bomb = *placingOf(tool);
    // Four bugs must fall within one blast; four spread over the field are not enough.
    return catchOf(bomb, bestPlace(bomb, threats), threats) >= 4;
}

bool Charges::pick(Tool tool) {
    // `offers` must come first, as `Belt::pick` relies on the icon being there.
    const bool offered = belt_.offers(tool);
    if (offered) belt_.pick(tool);
    return offered;
}

bool Charges::putDown(const std::vector<Threat>& threats) {
    const Placing& placing = *placingOf(belt_.inHand());
    Point wanted = bestPlace(placing, threats);
    // With little to catch in the open, a barrier does most good where bugs can hide.
    if (std::ranges::count(barriers, placing.tool) > 0 && catchOf(placing, wanted, threats) < 3) {
        wanted = aim_.lastCover().value_or(wanted);
    }
    // The count goes up even when no floor is found below, so the next try takes another column.
    if (placing.tool == Tool::Poison) wanted = {baitColumns[baitsLaid_++ % baitColumns.size()], mist.top};
    std::optional<Point> place = aim_.floorNear(wanted);
    if (!place) return false;

    hand_.tap(*place);
    // The laser's box, 280 wide, is noted around the middle of the field whichever column was
    // touched.
    if (placing.tool == Tool::Laser) place->x = contentCentre.x;
    traps_.push_back({placing.tool, Box::around(*place, placing.reach), eyes_.now() + placing.lasts});
    return true;
}

void Charges::sprayAcross() {
    constexpr int legs = 8;
    std::vector<Point> way;
    for (int leg = 0; leg <= legs; ++leg) {
        const Point straight{std::lerp(mist.left, mist.right, 1.0 * leg / legs), mist.centre().y};
        // Eight legs make nine points; one without floor nearby keeps its straight place, so the
        // drag still runs the whole way.
        way.push_back(aim_.floorNear(straight).value_or(straight));
    }
    hand_.drag(way);
    traps_.push_back({Tool::Spray, mist, eyes_.now() + mistLasts});
}

}  // namespace zandor
