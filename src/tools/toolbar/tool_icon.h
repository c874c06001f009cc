#pragma once

#include "core/game/tool.h"
#include "platform/display/shapes.h"
#include "platform/time/duration.h"

namespace zandor {

class Field;

inline constexpr Size toolSlotSize{61, 47};

/// One bought tool on the toolbar: its charges, its cool-down, and whether it has been stolen.
/// Its position is the bottom-left corner of its slot.
class ToolIcon : public Node {
public:
    ToolIcon(Field& field, ToolEntry entry, Point corner);

    /// The charges left; 0 for an unlimited tool.
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] bool isCoolingDown() const { return static_cast<bool>(notifier_); }
    [[nodiscard]] bool isStolen() const { return stolen_; }
    [[nodiscard]] bool isBusy() const { return isCoolingDown() || stolen_; }
    /// Neither busy nor used up.
    [[nodiscard]] bool isReady() const { return !isBusy() && (count_ > 0 || isUnlimited(name)); }

    /// Spends a charge, which puts the finger back in the player's hand. Unlimited tools stay in it.
    void updateToolCount();

    /// Starts a cool-down, shown as a shade that sinks for `time`. It lasts until `unlock`.
    void showTimerNotification(Duration time);
    void unlock();

    /// For the rest of the level.
    void markStolen();

    const Tool name;

private:
    void cover(Picture overlay);

    Field& field_;
    int count_;
    bool stolen_ = false;
    Image& picture_;
    Text& label_;
    Handle<Node> notifier_;
};

}  // namespace zandor
