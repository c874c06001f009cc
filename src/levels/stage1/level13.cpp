/*
 * Three random streams, each on even seconds, are held apart by fixed waves. Wave_32 returns three
 * times, slow at first and then high, and the flies have the middle stream to themselves.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// The front widens: three paths at a time, then four, then five.
void level13(Script& level) {
    level.setUp({.room = livingRoom, .length = 163});
    level.place({addWhiteCarpet, addPilow, addTable, addSofa, addTreeVas});

    const BugKinds crawlers{lBugT1, lBugT2, mBug};

    level.at(1).wave(Wave_32(slow));
    level.during(10, 40).even().stream("3path", crawlers, {.speed = {high, 200ms}, .every = 1s});

    level.at(50).wave(Wave_32(high));
    level.during(66, 96).even().stream("4path", {fly}, {.speed = {extraHigh, 200ms}, .every = 1s});

    level.at(103).wave(Wave_21(fly, fly, fly, high));
    level.during(114, 138).even().stream("5path", crawlers, {.speed = brisk, .every = 1s});

    level.at(145).wave(Wave_32(high));
    level.from(157).wave(Wave_33());
    // Two checks, at 157 and 158; the later one plus its 5 s comes to 163, the length of the
    // level.
    level.at(157, 158).checkIfWon(5s);
}

}  // namespace zandor
