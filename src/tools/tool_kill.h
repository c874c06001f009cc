#pragma once

#include <optional>

#include "bugs/swarm.h"
#include "core/field/remains.h"

namespace zandor {

/// Whom a tool kills. None hurts a toy, the spy or a bug in a hole.
namespace victims {
inline bool all(const Bug& /*bug*/) {
    return true;
}

inline bool walkers(const Bug& bug) {
    return bug.type() != BugType::fly;
}

inline bool flies(const Bug& bug) {
    return bug.type() == BugType::fly;
}
}  // namespace victims

/// What a tool leaves of them.
namespace remains {
Picture smashed(const Bug& bug);
Picture burned(const Bug& bug);
Picture poisoned(const Bug& bug);
}  // namespace remains

/// What becomes of a mother's young, or of the iron bug in a can.
enum class Fate { dies, getsOut };

/// The few facts in which one tool's kill differs from another's.
struct ToolKill {
    bool (*victims)(const Bug&) = victims::all;
    /// Null leaves nothing.
    Picture (*remains)(const Bug&) = nullptr;
    Fade fade;
    /// The remains lie the way the bug was heading.
    bool turnsRemains = false;
    Fate brood = Fate::dies;
    Fate cannedBug = Fate::dies;
    std::optional<Sound> sound;
    /// A snail goes up in smoke without its sound.
    bool hushesSmoke = false;

    [[nodiscard]] bool reaches(const Bug& bug) const { return bug.canBeHurt() && victims(bug); }
    /// Kills `bug` if it is within reach, whatever hits it has left.
    void operator()(Swarm& swarm, Bug& bug) const;
    /// The same, as a listener for a sensor.
    [[nodiscard]] std::function<void(Bug&)> in(Swarm& swarm) const {
        return [kill = *this, &swarm](Bug& bug) { kill(swarm, bug); };
    }
};

}  // namespace zandor
