/*
 * Fills in a Script from its first beat to its last: the room, length, tool and night come first,
 * then overlapping streams, waves and single lines of bugs, keyed to moments between 1 and 127.
 * Calls for the same span run side by side, as the two streams for 20 to 30 do.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// The first night, and robots that come for the tools.
void level6_3(Script& level) {
    level.setUp({.room = garden, .length = 128});
    level.place({addTreeBranch});
    level.atStart().night(moonlight);

    level.during(1, 10).stream("LinearPath", {lBugT2, lBugT1}, march);
    level.during(14, 18).stream("LinearPath", {lBugT2, lBugT1}, {.speed = 80ms, .every = 1s});
    level.during(20, 30).stream("LinearPath", {mBug, mBugT2}, march);
    level.during(20, 30).even().stream("2path", {fly}, march);

    const StreamPace dawdle{.speed = {high, slow}, .every = 1s};
    level.during(32, 48).even().stream("1path", {motherBug6Childs}, dawdle).stream("2path", {fly}, dawdle);
    level.from(55).wave(Wave_1(sardeen, 170ms));
    level.from(60).wave(Wave_3(motherBug6Childs, 170ms));
    level.at(60).line({160, 5}, robotBug, {.speed = extraHigh, .every = 2s});
    level.during(65, 80).every(5).stream("2path", {lBugT1, lBugT2}, march);
    level.during(65, 80).every(5).stream("4path", {fly, flyT2}, stroll);

    level.at(84).wave(Wave_2(motherBug6Childs, high));
    level.at(84).line({160, 5}, robotBug, {.speed = high, .every = 1ms});
    level.during(88, 100).every(4).line(alongTheTop, motherBug6Childs, {.speed = slow, .every = 1ms});
    level.during(105, 126).every(3).stream("2path", {lBugT1, lBugT2}, dash);
    level.during(105, 126).every(3).stream("4path", {fly, flyT2}, march);
    // Stands after the last streams, which stop at 126, and just inside the length of 128 set at
    // the top; a change to either end has to keep this order.
    level.at(127).checkIfWon(1s);
}

}  // namespace zandor
