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

struct Outline {
    std::unique_ptr<b2Shape> shape;
    double radius = 0;  ///< Of the circle around the node's position that holds the shape.
};

Outline circleOutline(double radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = static_cast<float>(radius);
    return {std::move(circle), radius};
}

Outline polygonOutline(const std::vector<Point>& corners) {
    std::vector<b2Vec2> vertices;
    double radius = 0;
    for (const Point corner : corners) {
        vertices.push_back(toBox2D(corner));
        radius = std::max(radius, length(corner));
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(vertices.data(), static_cast<int32>(vertices.size()));
    return {std::move(polygon), radius};
}

Outline boxOutline(Box box) {
    return polygonOutline(
        {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
}

b2Transform poseOf(const Node& node) {
    return {toBox2D(node.position), b2Rot{static_cast<float>(node.rotation.radians())}};
}

}  // namespace

struct Physics::Body : Tracked {
    struct Touching {
        std::uint64_t id;
        Handle<Body> body;
    };

    using Tracked::retire;
    [[nodiscard]] bool present() const { return node && alive(); }

    Handle<Node> node;
    Outline outline;
    CollisionFilter filter;
    std::function<void(ContactPhase, Node&)> onContact;
    std::uint64_t id = 0;
    std::vector<Touching> touching;  ///< In order of id; kept for listening bodies only.
};

struct Physics::Reach {
    [[nodiscard]] bool mayMeet(const Reach& other) const {
        const Point gap = other.centre - centre;
        const double reach = radius + other.radius;
        return gap.x * gap.x + gap.y * gap.y <= reach * reach && (filter.category & other.filter.mask) != 0 &&
               (other.filter.category & filter.mask) != 0;
    }

    Point centre;
    double radius;
    CollisionFilter filter;
    bool listens;
};

struct Physics::Contact {
    ContactPhase phase;
    Body* listener;
    Body* other;
};

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::addBody(Node& node, BodySpec spec) {
    auto body = std::make_unique<Body>();
    body->node = node;
    body->outline =
        std::visit(Overloaded{
                       [&](BoxShape) { return boxOutline(node.localBox()); },
                       [](CircleShape circle) { return circleOutline(circle.radius); },
                       [](const PolygonShape& polygon) { return polygonOutline(polygon.corners); },
                   },
                   spec.shape);
    body->filter = spec.filter;
    body->onContact = std::move(spec.onContact);
    body->id = ++bodiesMade_;
    bodies_.push_back(std::move(body));
}

void Physics::removeBody(const Node& node) {
    for (const auto& body : bodies_) {
        if (body->node.get() == &node) body->retire();
    }
}

void Physics::weld(Node& follower, Node& leader) {
    welds_.push_back({follower, leader, rotated(follower.position - leader.position, -leader.rotation),
                      follower.rotation - leader.rotation});
}

void Physics::step() {
    if (paused_) return;
    followWelds();
    measureBodies();

    // A whole b2World would cost many times this: few bodies listen, and only their pairs matter.
    std::vector<Contact> contacts;
    for (std::size_t i = 0; i < reaches_.size(); ++i) {
        if (reaches_[i].listens) findContacts(i, contacts);
    }
    for (const auto& [phase, listener, other] : contacts) {
        if (listener->present() && other->present()) listener->onContact(phase, *other->node);
    }
}

void Physics::followWelds() {
    std::erase_if(welds_, [](const Weld& weld) { return !weld.follower || !weld.leader; });
    for (const auto& [follower, leader, offset, turn] : welds_) {
        follower->position = leader->position + rotated(offset, leader->rotation);
        follower->rotation = leader->rotation + turn;
    }
}

void Physics::measureBodies() {
    reaches_.clear();
    auto kept = bodies_.begin();
    for (std::unique_ptr<Body>& body : bodies_) {
        if (!body->present()) continue;
        reaches_.push_back({body->node->position, body->outline.radius, body->filter, bool{body->onContact}});
        kept++->swap(body);
    }
    bodies_.erase(kept, bodies_.end());
}

void Physics::findContacts(std::size_t index, std::vector<Contact>& contacts) {
    Body& body = *bodies_[index];
    const Reach reach = reaches_[index];
    const b2Transform pose = poseOf(*body.node);

    std::vector<Body::Touching> before = std::exchange(body.touching, {});
    body.touching.reserve(before.size());
    auto earlier = before.begin();
    const auto endContactsBefore = [&](std::uint64_t id) {
        for (; earlier != before.end() && earlier->id < id; ++earlier) {
            if (earlier->body) contacts.push_back({ContactPhase::ended, &body, earlier->body.get()});
        }
    };

    for (std::size_t i = 0; i < reaches_.size(); ++i) {
        if (!reach.mayMeet(reaches_[i]) || i == index) continue;
        Body& other = *bodies_[i];
        if (!b2TestOverlap(body.outline.shape.get(), 0, other.outline.shape.get(), 0, pose,
                           poseOf(*other.node))) {
            continue;
        }
        endContactsBefore(other.id);
        if (earlier != before.end() && earlier->id == other.id) {
            body.touching.push_back(std::move(*earlier++));
        } else {
            body.touching.push_back({other.id, other});
            contacts.push_back({ContactPhase::began, &body, &other});
        }
    }
    endContactsBefore(bodiesMade_ + 1);
}

}  // namespace zandor
