#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/field/framestrip.h"
#include "platform/display/shapes.h"

namespace zandor {

/// The time of one movement step, so less is faster.
inline namespace bugSpeed {
inline constexpr Duration slow = 250ms;
inline constexpr Duration high = 150ms;
inline constexpr Duration extraHigh = 100ms;
}  // namespace bugSpeed

/// What the tools tell bugs apart by.
enum class BugType { none, ant, fly, smokeBug, ironBug };

/// What is left of a bug, by the cause of its death.
struct SmashedImages {
    std::string smashed = "smashed.png";
    std::string poisoned = "poisoned.png";
    std::string burned = "burned.png";
};

struct BugKind {
    std::string_view name;
    Frames frames;
    Size frameSize;
    double frameSpeed = 0.5;
    int hits = 1;
    BugType type = BugType::ant;

    std::string frozen;
    Picture shocked;
    SmashedImages smashedImages;
    /// The frames of a hurt bug, by the hits it has left.
    std::map<int, Frames> affectedImages;
    /// Only jumpers have them.
    Frames jumpFrames;

    /// A mother's brood, which runs off when she is killed.
    int numOfChilds = 0;
    /// The steps between two eggs; 0 for a kind that lays none.
    int spawningAt = 0;

    /// Nothing hurts it, and its escape costs no life.
    bool isToy = false;
    /// The player's own, sent to turn a tank.
    bool isSpy = false;
    /// Steals a tool when it escapes.
    bool isRobot = false;
    /// Curls up at its first hit.
    bool isWorm = false;
    bool isInvisible = false;
    /// Falls at its first hit, and walks on.
    bool isDaboor = false;
    /// Lets out an iron bug when it is opened.
    bool isCan = false;
};

using BugKinds = std::vector<std::reference_wrapper<const BugKind>>;

extern const BugKind mBug, lBugT1, lBugT2, fly, flyT2, fly_2h, smokeBug, ironBug, sardeen, toyBug, spyBug,
    robotBug, invisibleBug, mBugT2, eggyBug, droppedBug, jumberBug, jumperBugT2, motherBug, motherBug2Childs,
    motherBug6Childs, childBug, child2Bug, child3Bug, stageOneBoss, stagetwoBoss, stagethreeBoss;

extern const BugKinds allBugKinds;

}  // namespace zandor
