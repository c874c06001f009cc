/*
 * Finds which shapes have begun or ceased to overlap since the last step, with Box2D supplying the
 * shapes and the overlap test. Each step moves welded nodes, drops bodies whose nodes are gone,
 * copies the poses of the rest, gathers the changes for all listeners and only then calls them.
 * Ids rise as bodies are made, so bodies_ stays sorted by id, which both find and the comparison
 * of old and new contacts rely on.
 */
#include "platform/physics.h"

#include <algorithm>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/overloaded.h"

namespace zandor {
namespace {

b2Vec2 toBox2D(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

std::vector<Point> cornersOf(Box box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

/// Of the circle around the node's position that holds the corners.
double reachOf(const std::vector<Point>& corners) {
    // The corner farthest from the origin sets the radius: a box from (-30, -40) to (30, 40) gives
    // 50. There must be at least one corner.
    return length(std::ranges::max(corners, {}, length));
}

std::unique_ptr<b2Shape> makeShape(const std::vector<Point>& corners, double radius) {
    if (corners.empty()) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_radius = static_cast<float>(radius);
        return circle;
    }
    std::vector<b2Vec2> vertices(corners.size());
    std::ranges::transform(corners, vertices.begin(), toBox2D);
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
    return polygon;
}

}  // namespace

/// A polygon within `radius` of the node's position or, without corners, that whole circle.
struct Physics::Outline {
    std::vector<Point> corners;
    double radius;
    std::unique_ptr<b2Shape> shape;
};

/// Bodies lie side by side and hold a copy of their pose, since every listener goes through all of them.
struct Physics::Body {
    /// The rough test, which settles nearly every pair.
    [[nodiscard]] bool mayMeet(const Body& other) const {
        const Point gap = other.centre - centre;
        const double reach = radius + other.radius;
        // Compares squares to spare a root: radii 10 and 15 with a gap of (20, 15) just pass, as
        // 625 <= 625.
        return gap.x * gap.x + gap.y * gap.y <= reach * reach && (filter.category & other.filter.mask) != 0 &&
               (other.filter.category & filter.mask) != 0 && other.id != id;
    }

    [[nodiscard]] b2Transform pose() const {
        return {toBox2D(centre), b2Rot{static_cast<float>(rotation.radians())}};
    }

    Point centre;
    Degrees rotation;
    double radius;
    CollisionFilter filter;
    BodyId id;
    const b2Shape* shape;
    Handle<Node> node;
};

struct Physics::Listener {
    BodyId body;
    std::function<void(ContactPhase, Node&)> onContact;
    std::vector<BodyId> touching;  ///< In order of id.
};

// Names the other body by id, because a callback may add or remove bodies and so move the elements
// of bodies_. The listener can be a pointer, since each has its own allocation and is dropped only
// at the start of a step.
struct Physics::Contact {
    ContactPhase phase;
    const Listener* listener;
    BodyId other;
};

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::addBody(Node& node, BodySpec spec) {
    const auto polygon = [this](const std::vector<Point>& corners) {
        return &outlineOf(corners, reachOf(corners));
    };
    const Outline* outline = std::visit(Overloaded{
                                            [&](BoxShape) { return polygon(cornersOf(node.localBox())); },
                                            [&](CircleShape circle) { return &outlineOf({}, circle.radius); },
                                            [&](const PolygonShape& shape) { return polygon(shape.corners); },
                                        },
                                        spec.shape);
    const BodyId id = ++bodiesMade_;
    // The pose stays at zero until step copies it from the node, before any pair is tested.
    bodies_.push_back({.radius = outline->radius,
                       .filter = spec.filter,
                       .id = id,
                       .shape = outline->shape.get(),
                       .node = node});
    if (spec.onContact)
        listeners_.push_back(std::make_unique<Listener>(Listener{id, std::move(spec.onContact)}));
}

// The listener stays until the next step, so a callback may remove its own body without destroying
// the function that is running.
void Physics::removeBody(const Node& node) {
    std::erase_if(bodies_, [&node](const Body& body) { return body.node.get() == &node; });
}

// The offset is kept in the leader's own frame. With the leader at (100, 100) turned by 90 and the
// follower at (100, 150), it is (50, 0); once the leader turns back to 0, the follower lands at
// (150, 100).
void Physics::weld(Node& follower, Node& leader) {
    welds_.push_back({follower, leader, rotated(follower.position - leader.position, -leader.rotation),
                      follower.rotation - leader.rotation});
}

void Physics::step() {
    if (paused_) return;
    followWelds();
    std::erase_if(bodies_, [](const Body& body) { return !body.node; });
    // findContacts dereferences its listener's body unchecked, so listeners without one must go
    // first.
    std::erase_if(listeners_, [this](const auto& listener) { return !find(listener->body); });
    for (Body& body : bodies_) {
        body.centre = body.node->position;
        body.rotation = body.node->rotation;
    }

    // A whole b2World would cost many times this: few bodies listen, and only their pairs matter.
    std::vector<Contact> contacts;
    for (const auto& listener : listeners_) findContacts(*listener, contacts);
    for (const auto& [phase, listener, otherId] : contacts) {
        // Looked up afresh for each contact, because an earlier callback may have removed either
        // body or its node.
        const Body* other = find(otherId);
        if (other && find(listener->body)) listener->onContact(phase, *other->node);
    }
}

// Outlines are only ever added and each has its own allocation, so the shape pointers held by
// bodies stay valid.
const Physics::Outline& Physics::outlineOf(const std::vector<Point>& corners, double radius) {
    for (const auto& outline : outlines_) {
        if (outline->radius == radius && outline->corners == corners) return *outline;
    }
    return *outlines_.emplace_back(
        std::make_unique<Outline>(Outline{corners, radius, makeShape(corners, radius)}));
}

const Physics::Body* Physics::find(BodyId id) const {
    const auto found = std::ranges::lower_bound(bodies_, id, {}, &Body::id);
    // lower_bound stops at the next greater id when this one is missing: among 1, 3 and 4, a
    // search for 2 lands on 3.
    return found != bodies_.end() && found->id == id && found->node ? &*found : nullptr;
}

// Welds apply in the order they were made, so a chain must be welded from its first leader
// outwards, or its far end lags a step behind.
void Physics::followWelds() {
    std::erase_if(welds_, [](const Weld& weld) { return !weld.follower || !weld.leader; });
    for (const auto& [follower, leader, offset, turn] : welds_) {
        follower->position = leader->position + rotated(offset, leader->rotation);
        follower->rotation = leader->rotation + turn;
    }
}

void Physics::findContacts(Listener& listener, std::vector<Contact>& contacts) const {
    const Body& body = *find(listener.body);
    const b2Transform pose = body.pose();
    std::vector<BodyId> touching;
    touching.reserve(listener.touching.size() + 1);
    for (const Body& other : bodies_) {
        if (body.mayMeet(other) && b2TestOverlap(body.shape, 0, other.shape, 0, pose, other.pose())) {
            touching.push_back(other.id);
        }
    }

    const auto report = [&](ContactPhase phase, const auto& these, const auto& butNotThose) {
        std::vector<BodyId> changed;
        std::ranges::set_difference(these, butNotThose, std::back_inserter(changed));
        for (const BodyId other : changed) contacts.push_back({phase, &listener, other});
    };
    // With 2 and 5 touching before and 5 and 7 now, 2 has ended and 7 has begun. Both reports need
    // the old list, so it is replaced only after them.
    report(ContactPhase::ended, listener.touching, touching);
    report(ContactPhase::began, touching, listener.touching);
    listener.touching = std::move(touching);
}

}  // namespace zandor
