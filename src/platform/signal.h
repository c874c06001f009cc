#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace zandor {

/// How something low announces an event to whatever lies above it. Listeners run in the order connected.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    /// For a listener that lasts as long as the signal does.
    void connect(Listener listener) { slots_.push_back({Watch{}, std::move(listener)}); }

    /// For a listener that ends with `owner`.
    void connect(const Tracked& owner, Listener listener) {
        std::erase_if(slots_, [](const Slot& slot) { return slot.owner.gone(); });
        slots_.push_back({Watch{owner}, std::move(listener)});
    }

    void operator()(Arguments... arguments) const {
        const std::vector<Slot> slots = slots_;  // A listener may connect another.
        for (const Slot& slot : slots) {
            if (!slot.owner.gone()) slot.listener(arguments...);
        }
    }

private:
    struct Slot {
        Watch owner;
        Listener listener;
    };

    std::vector<Slot> slots_;
};

}  // namespace zandor
