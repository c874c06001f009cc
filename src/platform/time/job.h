#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/handle.h"
#include "platform/time/easing.h"

namespace zandor {

class Timeline;

/// The values of a node that a running tween moves.
struct Motion {
    struct Track {
        double* value;
        double from;
        double to;
    };

    std::chrono::microseconds start{};
    Easing easing = nullptr;
    std::size_t trackCount = 0;
    std::array<Track, 6> tracks{};
};

/// What a `Task` refers to; private to the clock and its timelines. Times are on the home timeline.
struct Job {
    [[nodiscard]] bool pending() const { return !over && !owner.gone(); }

    // What every step reads lies together, to take few lines of the processor's cache.
    std::function<void()> callback;
    int callsLeft = 1;
    bool over = false;
    Watch owner;
    std::chrono::microseconds due{};
    Motion motion;

    Timeline* home = nullptr;
    std::uint64_t order = 0;
    std::chrono::microseconds period{};
};

}  // namespace zandor
