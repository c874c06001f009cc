#pragma once

#include "platform/time/timeline.h"

namespace zandor {

/// A group of a level's tweens. It stands still while the level is paused, and can be held on its own.
class TransitionManager {
public:
    explicit TransitionManager(Timeline& play) : timeline_(Timeline::within(play)) {}

    Task add(Node& node, Tween tween) { return timeline_.tween(node, std::move(tween)); }

    void pauseAll() { timeline_.pause(); }
    void resumeAll() { timeline_.resume(); }
    void cancelAll() { timeline_.cancelAll(); }

private:
    Timeline timeline_;
};

}  // namespace zandor
