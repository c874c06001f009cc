#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/display/node.h"

namespace zandor {

struct BoxShape {};  ///< The node's own box, as it is when the body is made.

struct CircleShape {
    double radius = 0;
};

struct PolygonShape {
    std::vector<Point> corners;  ///< Convex, three to eight, around the node's position.
};

/// Two bodies meet when the category of each shares a bit with the mask of the other.
struct CollisionFilter {
    std::uint16_t category = 1;
    std::uint16_t mask = 0xffff;
};

enum class ContactPhase { began, ended };

struct BodySpec {
    std::variant<BoxShape, CircleShape, PolygonShape> shape;
    CollisionFilter filter;
    /// Called only while both nodes are there: a contact that ends by a removal is not reported.
    std::function<void(ContactPhase, Node& other)> onContact;
};

/// Tells when the shapes of nodes begin and cease to overlap; nothing is pushed or bounces.
///
/// A body follows its node's own position and rotation, whatever group the node is in, and ends with
/// it. Contacts are reported after all have been found, so a listener may change anything. Each
/// listener hears first of those that have ended, and then of those that have begun.
class Physics {
public:
    Physics();
    ~Physics();

    void addBody(Node& node, BodySpec spec);
    void removeBody(const Node& node);

    /// From now on `follower` keeps its present place and angle relative to `leader`.
    void weld(Node& follower, Node& leader);

    void pause() { paused_ = true; }
    void start() { paused_ = false; }
    void step();

private:
    struct Body;
    struct Outline;
    struct Listener;
    struct Contact;
    using BodyId = std::uint64_t;

    struct Weld {
        Handle<Node> follower;
        Handle<Node> leader;
        Point offset;
        Degrees turn;
    };

    const Outline& outlineOf(const std::vector<Point>& corners, double radius);
    /// Null once the body or its node has been removed.
    [[nodiscard]] const Body* find(BodyId id) const;
    void followWelds();
    void findContacts(Listener& listener, std::vector<Contact>& contacts) const;

    bool paused_ = false;
    BodyId bodiesMade_ = 0;
    std::vector<Body> bodies_;  ///< In order of id.
    std::vector<std::unique_ptr<Listener>> listeners_;
    /// Equal shapes are shared: hundreds of bugs come in a few sizes.
    std::vector<std::unique_ptr<Outline>> outlines_;
    std::vector<Weld> welds_;
};

}  // namespace zandor
