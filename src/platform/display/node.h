#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/handle.h"
#include "platform/input.h"

namespace zandor {

struct DrawList;
struct Placement;

/// Reference points: the spot of a node's box that its position names and that it turns about.
namespace anchor {
inline constexpr Point topLeft{0, 0};
inline constexpr Point topCentre{0.5, 0};
inline constexpr Point left{0, 0.5};
inline constexpr Point centre{0.5, 0.5};
inline constexpr Point right{1, 0.5};
inline constexpr Point bottomLeft{0, 1};
inline constexpr Point bottomCentre{0.5, 1};
inline constexpr Point bottomRight{1, 1};
}  // namespace anchor

/// Maps a node's own coordinates to those of the screen.
struct Transform {
    Point origin;
    Degrees rotation;
    double scale = 1;
    double alpha = 1;

    [[nodiscard]] Point apply(Point local) const;
    [[nodiscard]] Point undo(Point onScreen) const;
};

/// An entry of the display list. A plain node draws nothing and serves as a group.
///
/// A node is owned by its parent. `remove()` ends it at once for every purpose (drawing, touches,
/// contacts, handles, its tweens) but frees it only between callbacks, so the callback that removes a
/// node, and all its callers, may go on using it. A node's destructor must not reach outside the node.
class Node : public Tracked {
    bool needsSweep_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;

public:
    Node() = default;
    Node(Size boxSize, Point at, Point reference) : size(boxSize), anchor(reference), position(at) {}
    virtual ~Node() = default;

    /// Makes a child on top of the others.
    template <class Child = Node, class... Arguments>
    Child& add(Arguments&&... arguments) {
        auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
        Child& made = *child;
        adopt(std::move(child));
        return made;
    }

    /// Puts the node on top of the children of `newParent`; its position is not adjusted.
    void moveTo(Node& newParent);
    void toFront() { moveTo(*parent_); }
    void toBack();
    void remove();
    void removeChildren();

    /// Frees what has been removed below this node. Never called while a callback runs.
    void sweep();

    [[nodiscard]] Node* parent() const { return parent_; }
    /// Bottom to top.
    [[nodiscard]] std::vector<Node*> children() const;

    [[nodiscard]] Transform transform() const;
    /// The upright box on the screen around the node's own box, children aside.
    [[nodiscard]] Box screenBounds() const;
    /// The node's box in its own coordinates, where its position is (0, 0).
    [[nodiscard]] Box localBox() const;

    /// Appends the node and its children, as seen through `outer`.
    void render(DrawList& list, const Transform& outer = {}) const;

    /// Appends the listening nodes under `point`, topmost first. A group is under it when a child is.
    /// Returns whether anything at all was.
    bool findTouched(Point point, std::vector<Handle<Node>>& found, const Transform& outer = {});

    /// Returns true to take the touch; otherwise it goes on to what lies beneath.
    std::function<bool(const Touch&)> onTouch;
    /// A touch that ended about where it began. The topmost listener gets it.
    std::function<void()> onTap;

    bool visible = true;
    /// Whether a node is hit depends on these two flags, never on its alpha.
    bool takesTouchesWhileHidden = false;
    Size size;
    Point anchor = anchor::centre;
    double alpha = 1;
    double scale = 1;
    // These two change at every step. They come last, to share a line of the processor's cache with the
    // busy fields of a derived class.
    Degrees rotation;
    Point position;

protected:
    virtual void draw(DrawList& /*list*/, const Transform& /*transform*/) const {}
    [[nodiscard]] virtual bool contains(Point local) const;
    [[nodiscard]] Placement placement(const Transform& transform) const;

private:
    void adopt(std::unique_ptr<Node> child);
    void retireWithChildren();
    void askForSweep();
    [[nodiscard]] Transform inside(const Transform& outer) const;
    [[nodiscard]] std::vector<std::unique_ptr<Node>>::iterator placeInParent() const;
};

}  // namespace zandor
