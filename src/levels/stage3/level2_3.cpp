/*
 * Registers the level's cues, including three groups that walk fixed routes around the branch. The
 * routes are constants built once, with each stop given as x, y and the pause there. The long
 * pauses of 2s and 3s are the waits near the branch, and the 0.1s ones merely mark turns.
 */
#include "levels/stage3/garden.h"

namespace zandor {
namespace {

const Route alongTheBranch =
    from(228, -5).pace(0.3).via({{228, 28, 0.1s}, {280, 69, 0.1s}, {301, 116, 2s}, {56, 501, 0.1s}});
const Route acrossToTheBranch = from(-4, 41).pace(0.3).via({{278, 65, 3s}, {229, 497, 0.1s}});
const Route downTheLeft = from(-4, 61).pace(0.3).via({{108, 150, 0.1s}, {50, 497, 0.1s}});

}  // namespace

/// A branch hangs over the lawn, and the bugs learn to wait beneath it.
void level2_3(Script& level) {
    level.setUp({.room = garden, .length = 142});
    level.place({addTreeBranch});

    level.at(1, 3, 6, 9, 12, 15, 18)
        .stream("3path", {mBug, mBugT2}, amble)
        .stream("3path", {fly, flyT2}, amble);
    level.at(5, 12).path(p97, smokeBug, {.speed = high, .every = 1ms});

    // All three groups set off on the same tick. Four bugs 2s apart put 6s between first and last,
    // and three put 4s.
    level.at(23).route(alongTheBranch, lBugT1, {.count = 4, .every = 2s});
    level.at(23).route(acrossToTheBranch, lBugT2, {.count = 3, .every = 2s});
    level.at(23).route(downTheLeft, mBug, {.count = 3, .every = 2s});

    level.during(36, 50).even().line(alongTheTop, motherBug6Childs, {.speed = slow, .every = 1ms});
    // An odd tick, so the smoke bug falls between the mothers of 42 and 44.
    level.at(43).line(alongTheTop, smokeBug, {.speed = slow, .every = 1ms});
    level.during(58, 80).stream("2path", {mBugT2}, march);
    level.during(82, 100).even().line(alongTheTop, motherBug6Childs, {.speed = high, .every = 1ms});
    level.during(82, 100).even().stream("2path", {fly}, {.speed = {high, 170ms}, .every = 1s});

    level.during(102, 140).stream("3path", {mBug}, dashNow);
    level.during(130, 140).stream("3path", {fly}, march);
    level.at(141).checkIfWon(1s);
}

}  // namespace zandor
