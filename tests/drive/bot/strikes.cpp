/*
 * Picks a target and a tool by counting touches: touchesToKill() prices one tool against one
 * threat, and bestToolFor() adds up the prices over the whole view. An attack then either strikes
 * with the tool in hand or changes tools, and the strike with the new tool is left to a later
 * call. The threats are expected in the order of weighThreats(), the most urgent first and the
 * doomed last.
 */
#include "drive/bot/strikes.h"

#include <array>
#include <limits>

#include "bugs/boss/boss.h"

namespace zandor {
namespace {

// On a tie the earlier tool wins, so the finger comes before the rest.
constexpr std::array strikeTools{Tool::Finger, Tool::Hammer, Tool::Racket, Tool::Capsule, Tool::Knife};
constexpr double never = std::numeric_limits<double>::infinity();

/// With more threats than these in view there is no time to fetch the capsule for a snail.
constexpr std::size_t fewThreats = 4;
/// About what the knife takes from one bug to the next.
constexpr Duration timePerCut = 150ms;
/// In points.
constexpr double longestSlash = 300;
/// Kept in hand for surprises.
constexpr Duration safetyMargin = 600ms;

}  // namespace

bool Strikes::attack(const std::vector<Threat>& threats) {
    for (const Threat& threat : threats) {
        const Tool tool = bestToolFor(threat, threats);
        // A threat that cannot be hit from here gives way to the next most urgent.
        if (!aim_.at(threat.body(), tool)) continue;
        if (tool == belt_.inHand()) return strike(threat, threats);

        // At 4 touches a second this asks for more than 1.2 s + 1 s = 2.2 s. With less time than
        // that, the change of tool comes at once.
        const bool canWait = threat.timeLeft > 2 * safetyMargin + 4s / hand_.rate;
        // The order matters: a strike with the old tool is tried just when there is time for it,
        // and if one is made the change waits for another call.
        if (!canWait || !strikeBeforeChanging(threats)) belt_.pick(tool);
        return true;
    }
    return false;
}

bool Strikes::attack(const Boss& boss) {
    const Tool tool = belt_.offers(Tool::Hammer) && !boss.isProtected() ? Tool::Hammer : Tool::Finger;
    const std::optional<Point> spot = aim_.at(boss, tool);
    // Taking up the hammer is a move of its own, so the boss is not hit in that call.
    if (spot) tool == belt_.inHand() ? hand_.tap(*spot) : belt_.pick(tool);
    return spot.has_value();
}

// Adds up the work in order of urgency and counts those whose turn comes too late. At 2 touches a
// second, three bugs of one touch each bring `busy` to 1.1, 1.6 and 2.1 s; if each has 1.5 s left,
// two are late and the answer is yes.
bool Strikes::isOverrun(const std::vector<Threat>& threats) const {
    Duration busy = safetyMargin;
    int late = 0;
    for (const Threat& threat : threats) {
        // The doomed are sorted last, so none that needs a touch follows.
        if (threat.isDoomed) break;
        busy += 1s * fewestTouches(threat) / hand_.rate;
        // A late tank weighs 4, enough by itself to reach the limit of 2 below.
        if (busy > threat.timeLeft) late += threat.tank ? 4 : 1;
    }
    return late >= 2 && busy > safetyMargin + 1s;
}

// The price may be a fraction, and is infinite for a tool that is not on offer or does no harm to
// this threat.
double Strikes::touchesToKill(const Threat& threat, Tool tool) const {
    if (!belt_.offers(tool)) return never;
    if (threat.tank) return tool == Tool::Finger || tool == Tool::Hammer ? threat.tank->hits() : never;

    const Bug& bug = *threat.bug;
    const bool flies = bug.type() == BugType::fly;
    const bool armoured = bug.type() == BugType::ironBug && !bug.isFrozen();
    // Ice leaves one hit to do, whatever the bug had; a can adds the hits of an iron bug to its
    // own.
    const int hits = bug.isFrozen() ? 1 : bug.hits + (bug.isCan ? ironBug.hits : 0);
    switch (tool) {
        case Tool::Hammer: return flies ? never : bug.kind.isWorm ? hits : 1;
        case Tool::Racket: return !flies ? never : threat.fliesInCompany ? 0.6 : 1;
        case Tool::Capsule: return bug.type() == BugType::smokeBug ? 1 : never;
        // The knife is priced by time: at 4 touches a second, 150 ms are worth 0.6 of a touch.
        case Tool::Knife: return flies || armoured ? never : hand_.rate * timePerCut / 1s;
        default: return hits;
    }
}

double Strikes::fewestTouches(const Threat& threat) const {
    double fewest = never;
    for (const Tool tool : strikeTools) fewest = std::min(fewest, touchesToKill(threat, tool));
    return fewest;
}

/// Of those that kill `first`, the one that makes the least work of all in view, changes of tool included.
Tool Strikes::bestToolFor(const Threat& first, const std::vector<Threat>& threats) const {
    if (threats.size() <= fewThreats && touchesToKill(first, Tool::Capsule) != never) return Tool::Capsule;
    return std::ranges::min(strikeTools, {}, [&](Tool tool) {
        // A change costs a little more than a touch. With just finger and hammer on offer and the
        // finger in hand, a lone bug of 2 hits that the hammer kills in one costs 2 against 2.1,
        // so the finger stays. A second such bug makes it 4 against 3.1, and the hammer wins.
        double touches = touchesToKill(first, tool) + (tool == belt_.inHand() ? 0 : 1.1);
        if (touches == never) return never;
        for (const Threat& other : threats) {
            if (&other == &first || other.isDoomed) continue;
            // Another threat costs no more than its own best tool and about one touch to change to
            // it, so a tool that is useless against it is not ruled out.
            touches += std::min(touchesToKill(other, tool), fewestTouches(other) + 1);
        }
        return touches;
    });
}

/// Uses the tool in hand on something that it is right for, which saves taking it up again.
bool Strikes::strikeBeforeChanging(const std::vector<Threat>& threats) {
    return std::ranges::any_of(threats, [&](const Threat& threat) {
        // The floor of 1 lets a tool that kills in one touch pass even where another is priced at
        // a fraction. strike() comes last because it acts, and the first that succeeds ends the
        // search.
        return threat.bug && !threat.isDoomed &&
               touchesToKill(threat, belt_.inHand()) <= std::max(fewestTouches(threat), 1.0) &&
               strike(threat, threats);
    });
}

bool Strikes::strike(const Threat& threat, const std::vector<Threat>& threats) {
    const std::optional<Point> spot = aim_.at(threat.body(), belt_.inHand(), threats);
    if (spot) belt_.inHand() == Tool::Knife ? slash(*spot, threats) : hand_.tap(*spot);
    return spot.has_value();
}

/// One stroke from bug to nearest bug, each where it will be by then.
void Strikes::slash(Point start, const std::vector<Threat>& threats) {
    // A copy, because bugs are struck off as the stroke reaches them.
    std::vector<Threat> left = threats;
    std::erase_if(left, [this](const Threat& threat) {
        // Leaves out what the knife cannot hurt, tanks among them, and what it cannot reach.
        return touchesToKill(threat, Tool::Knife) > fewestTouches(threat) + 1 ||
               !aim_.at(threat.body(), Tool::Knife);
    });

    // The way holds at least this point, which drag() relies on.
    std::vector<Point> way{start};
    for (double gone = 0; !left.empty();) {
        const auto gap = [&](const Threat& threat) { return distance(way.back(), threat.body().position); };
        const auto next = std::ranges::min_element(left, {}, gap);
        gone += gap(*next);
        if (gone > longestSlash) break;
        // After 150 points at 600 points a second the finger is 0.25 s on its way, so a bug that
        // moves at 80 points a second is met 20 points further on.
        way.push_back(next->body().position + next->velocity * (gone / Hand::dragSpeed));
        left.erase(next);
    }
    hand_.drag(way);
}

}  // namespace zandor
