#include "drive/bot/aim.h"

#include "bugs/boss/boss.h"

namespace zandor {
namespace {

/// How the racket's strings move, in points a second.
constexpr Point racketSweep{-125, -25};

/// Where to touch for the racket's strings to begin their sweep at `spot`.
Point gripFor(Point spot) {
    return {std::max(spot.x - 30, 1.0), spot.y + 8};
}

/// The topmost node of `layer` that listens at `spot`. The boss lets every touch through.
const Node* listenerAt(Node& layer, Point spot, const Node* boss) {
    std::vector<Handle<Node>> touched;
    layer.findTouched(spot, touched, layer.parent()->transform());
    std::erase_if(touched, [boss](const Handle<Node>& node) { return node.get() == boss; });
    return touched.empty() ? nullptr : touched.front().get();
}

/// Whether a blow aimed at `spot` would hit that bug, as the target or beside it.
bool wouldHit(Tool tool, Point spot, const Threat& threat) {
    if (!threat.bug || (threat.bug->type() == BugType::fly) != (tool == Tool::Racket)) return false;
    const auto meets = [&bug = *threat.bug](Point at, Size head) {
        return bug.localBox().overlaps(Box::around(bug.transform().undo(at), head));
    };
    if (tool != Tool::Racket) return meets(spot, {10, 10});
    return std::ranges::any_of(std::array{0.0, 0.1, 0.2}, [&](double seconds) {
        return meets(spot + (racketSweep - threat.velocity) * seconds, {20, 20});
    });
}

}  // namespace

std::optional<Point> Aim::at(const Node& target, Tool tool, const std::vector<Threat>& crowd) const {
    if (wouldRollOutOfReach(target)) return std::nullopt;

    std::optional<Point> best;
    std::ptrdiff_t mostHit = -1;
    for (const Point spot : spotsOn(target)) {
        const auto hit =
            std::ranges::count_if(crowd, [&](const Threat& other) { return wouldHit(tool, spot, other); });
        const Point touch = tool == Tool::Racket ? gripFor(spot) : spot;
        if (hit <= mostHit || !eyes_.shows(target, spot) || !reaches(touch, target, tool)) continue;
        best = touch;
        mostHit = hit;
        if (tool != Tool::Hammer && tool != Tool::Racket) break;
    }
    return best;
}

std::optional<Point> Aim::floorNear(Point wanted) const {
    for (double reach = 0; reach <= 100; reach += 5) {
        for (Degrees turn; turn.value < 360; turn += 30_deg) {
            const Point spot = wanted + rotated({0, reach}, turn);
            if (0 < spot.x && spot.x < contentSize.width && reachesFloor(spot)) return spot;
        }
    }
    return std::nullopt;
}

std::optional<Point> Aim::lastCover() const {
    Point sum;
    int covered = 0;
    for (const double y : {330, 360, 390, 420}) {
        for (double x = 10; x < contentSize.width; x += 20) {
            if (reachesFloor({x, y})) continue;
            sum = sum + Point{x, y};
            ++covered;
        }
    }
    return covered > 0 ? std::optional{sum / covered} : std::nullopt;
}

/// A worm that curls up rolls back, and under cover it would only recover and come again.
bool Aim::wouldRollOutOfReach(const Node& target) const {
    const auto* bug = dynamic_cast<const Bug*>(&target);
    if (!bug || !bug->kind.isWorm || bug->isRounded() || bug->isFrozen()) return false;
    const Point restingPlace = bug->position - Point{0, 25};
    return !eyes_.shows(*bug, restingPlace) || !reachesFloor(restingPlace);
}

bool Aim::reaches(Point spot, const Node& target, Tool tool) const {
    if (tool == Tool::Racket) return level_.tools.toolbar.isInPlayBand(spot);

    const Node* taker = takerOf(spot);
    if (taker == &target) return true;

    const auto* bug = dynamic_cast<const Bug*>(taker);
    const bool flies = bug && bug->type() == BugType::fly;
    if (&target == level_.boss() && tool == Tool::Finger) return !taker || (bug && !flies);
    // Bugs pass a blow of the hammer on to the floor, where it hits them all.
    return tool == Tool::Hammer && !dynamic_cast<const Tank*>(&target) && (!taker || bug);
}

bool Aim::reachesFloor(Point spot) const {
    const Node* taker = takerOf(spot);
    return level_.tools.toolbar.isInPlayBand(spot) && (!taker || dynamic_cast<const Bug*>(taker));
}

/// The bug, tank or shield that a touch would come down on; null for the floor.
const Node* Aim::takerOf(Point spot) const {
    const Layers& layers = level_.field.layers;
    for (Node* layer : {&layers.getFlyDisplayGroup(), &layers.getHolesDisplayGroups(), &layers.getBugsDG(),
                        &layers.getDestinationHoles()}) {
        if (const Node* listener = listenerAt(*layer, spot, level_.boss())) return listener;
    }
    return nullptr;
}

}  // namespace zandor
