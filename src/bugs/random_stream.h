#pragma once

#include <stdexcept>
#include <string_view>

#include "bugs/bug_kinds.h"

namespace zandor {

class Swarm;

/// "1path" to "6path" for a group of so many paths, or "LinearPath" for one line straight down.
/// Anything else does not compile.
struct PathSelector {
    consteval PathSelector(const char* text) {
        const std::string_view name = text;
        if (name == "LinearPath") return;
        if (name.substr(1) != "path" || name[0] < '1' || name[0] > '6') throw std::invalid_argument(text);
        paths = name[0] - '0';
    }

    int paths = 0;
};

/// One value, or `{least, greatest}` to draw from.
template <class Value>
struct Range {
    template <std::convertible_to<Value> Given>
    constexpr Range(Given fixed) : least(fixed), greatest(fixed) {}
    constexpr Range(Value from, Value to) : least(from), greatest(to) {}

    Value least;
    Value greatest;
};

/// As `Pace`; one count and one speed are drawn for all of the stream's paths.
struct StreamPace {
    Range<int> count = 1;
    Range<Duration> speed = high;
    Duration every = 0ms;
};

/// Draws a group of paths, and for each of them a kind to send down it.
void generateRandomStream(Swarm& swarm, PathSelector selector, const BugKinds& kinds, const StreamPace& pace);

}  // namespace zandor
