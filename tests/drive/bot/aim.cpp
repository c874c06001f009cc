#include "drive/bot/aim.h"

#include "bugs/boss/boss.h"

namespace zandor {
namespace {

/// From the touch to where the racket's strings begin their sweep to the left.
constexpr Point racketReach{20, -8};

/// The topmost node of `layer` that listens at `spot`. The boss lets every touch through.
const Node* listenerAt(Node& layer, Point spot, const Node* boss) {
    std::vector<Handle<Node>> touched;
    layer.findTouched(spot, touched, layer.parent()->transform());
    std::erase_if(touched, [boss](const Handle<Node>& node) { return node.get() == boss; });
    return touched.empty() ? nullptr : touched.front().get();
}

auto bugsUnder(Point spot, const std::vector<Threat>& crowd) {
    return std::ranges::count_if(crowd, [spot](const Threat& threat) {
        const Node& body = threat.body();
        return threat.bug && body.localBox().overlaps(Box::around(body.transform().undo(spot), {10, 10}));
    });
}

}  // namespace

std::optional<Point> Aim::at(const Node& target, Tool tool, const std::vector<Threat>& crowd) const {
    std::optional<Point> best;
    for (const Point spot : spotsOn(target)) {
        if (!eyes_.shows(target, spot)) continue;
        if (tool == Tool::Racket) {
            const Point grip{std::max(spot.x - racketReach.x, 1.0), spot.y - racketReach.y};
            if (level_.tools.toolbar.isInPlayBand(grip)) return grip;
        } else if (!best || bugsUnder(spot, crowd) > bugsUnder(*best, crowd)) {
            if (reaches(spot, target, tool)) best = spot;
            if (best && tool != Tool::Hammer) break;
        }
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

bool Aim::reaches(Point spot, const Node& target, Tool tool) const {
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
