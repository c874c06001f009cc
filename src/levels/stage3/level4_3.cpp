/*
 * Registers the level's cues for a given pair of mushrooms. The public entry draws the two points
 * and passes them on, so another caller can supply its own. The points serve both the mushrooms
 * and the runners' routes, which keeps the hiding places and the stops together.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// Invisible bugs among toys; at the end, runners that hide under two mushrooms.
void level4_3(Script& level) {
    // Braces evaluate from left to right, so the upper point is drawn first.
    level4Among({level.draw(upperBed), level.draw(lowerBed)}, level);
}

void level4Among(const Mushrooms& mushrooms, Script& level) {
    level.setUp({.room = garden, .length = 122});
    level.place({addTreeBranch});

    const auto [upper, lower] = mushrooms;
    // Extending a route yields a new one, so this start can be kept and built upon.
    const Route underTheBranch = from(228, -5).pace(0.3).to(228, 28).wait(0.1s);
    const Route inFromTheRight =
        underTheBranch.to(upper).wait(0.1s).to(lower).wait(2s).to(56, 501).wait(0.1s);
    const Route inFromTheLeft =
        from(10, -5).pace(0.3).to(upper).wait(4s).to(lower).wait(2s).to(100, 501).wait(0.1s);

    const StreamPace anyPace{.speed = {extraHigh, 200ms}, .every = 1s};
    // Adds tick 1 to 4, 8, 12 and so on up to 32, and both streams below use them all.
    Cue opening = level.at(1).plus(level.during(4, 32).every(4));
    opening.stream("4path", {invisibleBug, flyT2}, anyPace).stream("2path", {toyBug}, anyPace);
    level.during(33, 50).stream("3path", {fly, lBugT2}, {.speed = {140ms, 200ms}, .every = 1s});
    level.during(36, 48).every(4).stream("LinearPath", {motherBug6Childs}, {.speed = 140ms, .every = 1s});

    level.at(52).mushroom(upper);
    level.during(54, 66).even().stream("3path", {lBugT1, lBugT2, ironBug}, march);
    level.at(67).mushroom(lower);
    level.during(69, 80).jumper(jumberBug, 5).stream("2path", {fly}, march);
    level.at(86, 88).stream("2path", {fly}, hurry);
    level.at(90).path(p97, smokeBug, {.speed = high, .every = 3s});
    level.from(90).wave(Wave_15(flyT2, fly, mBugT2));

    // The mushrooms were planted at 52 and 67, so both stand before the runners come. The last of
    // four bugs sets off 6s after the first here, and 4.5s after in the group from the left.
    level.at(108).route(inFromTheRight, lBugT1, {.count = 4, .every = 2s});
    level.at(108).route(inFromTheLeft, lBugT2, {.count = 4, .every = 1500ms});
    level.at(111).route(doublingBack(mushrooms), ironBug, {.count = 4, .every = 1700ms});
    level.at(121).checkIfWon(1s);
}

}  // namespace zandor
