/*
 * Registers the level's cues around two drawn points, which serve both as mushrooms and as stops
 * on four routes. Groups walk those routes at 52 and 54 and again near the end, partly with
 * tougher bugs. level10_3() builds on this script and then clears ticks 3 to 23, 93, 101 to 105
 * and 154, so moving a cue into or out of those ticks changes that level too.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// Hide-and-seek between two mushrooms, with flies that dart all over the garden.
void level5_3(Script& level) {
    level.setUp({.room = garden, .length = 168});
    level.place({addTreeBranch});

    const Point upper = level.draw(upperBed);
    const Point lower = level.draw(lowerBed);
    // A visit to the upper mushroom and straight back to the branch, before the real hiding place
    // at the lower one.
    const Route feint = from(228, -5).pace(0.3).to(upper).wait(0.1s).to(228, 28).wait(0.1s);
    const Route backToTheBranch = feint.to(lower).wait(2s).to(56, 501).wait(0.1s);
    const Route lowerThenUpper =
        from(10, -5).pace(0.3).to(lower).wait(2s).to(upper).wait(4s).to(100, 501).wait(0.1s);
    const Route viaTheBranch =
        from(76, -5).pace(0.3).to(228, 28).wait(0.1s).to(lower).wait(2s).to(156, 501).wait(0.1s);
    // The last turn has no wait of its own, so the bugs go straight on to the lower mushroom.
    const Route zigzag = from(10, -5).pace(0.3).to(149, 37).wait(0.2s).to(66, 100).wait(0.1s).to(224, 116);
    const Route zigzagUnderBoth = zigzag.to(lower).wait(2s).to(upper).wait(4s).to(220, 501).wait(0.1s);

    level.at(1).mushroom(upper).path(p97, smokeBug, {.count = 2, .speed = 240ms, .every = 3s});
    level.at(2).mushroom(lower);
    level.during(3, 23).stream("2path", {lBugT1, mBug}, dash);
    level.during(26, 50).even().jumper(jumberBug, 5);
    level.at(30).path(p97, smokeBug, {.speed = 220ms, .every = 1ms});
    level.during(36, 50).even().stream("2path", {fly}, march);

    level.at(52).route(backToTheBranch, lBugT1, {.count = 3, .every = 2s});
    level.at(52).route(lowerThenUpper, lBugT2, {.count = 3, .every = 1500ms});
    level.at(54, 156).route(viaTheBranch, mBug, {.count = 3, .every = 2s});
    level.at(54, 156).route(zigzagUnderBoth, mBug, {.count = 3, .every = 1500ms});

    // Each bug starts slow and changes to 170ms at a height between 100 and 150.
    const TwoSpeedPace quickening{.speed = slow, .then = 170ms, .fromY = between(100, 150), .every = 500ms};
    level.during(66, 74).even().stream("5path", {lBugT1, lBugT2, fly},
                                       {.speed = {160ms, 200ms}, .every = 1s});
    level.during(77, 88).twoSpeedLine({between(30, 290), -1}, motherBug, quickening);
    level.at(80, 85).stream("LinearPath", {smokeBug}, marchNow);
    // Six flies 1200ms apart put 6s between the first and the last, all leaving at x 172.
    level.at(93, 155).route(allOverTheGarden(172), fly, {.count = 6, .every = 1200ms});

    level.from(101).wave(Wave_17(ironBug, mBugT2));
    level.during(118, 140).even().jumper(jumberBug, 5).stream("3path", {flyT2}, march);
    level.from(142).wave(Wave_18());
    // The same two routes as at 52, now walked by iron bugs.
    level.at(154).route(backToTheBranch, ironBug, {.count = 3, .every = 2s});
    level.at(154).route(lowerThenUpper, ironBug, {.count = 3, .every = 1500ms});
    level.at(167).checkIfWon(1s);
}

}  // namespace zandor
