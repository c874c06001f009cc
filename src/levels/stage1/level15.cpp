/*
 * Random streams fill the long stretches and waves stand between them, closing up from 108 on. Two
 * paces are named here because they belong to this level alone.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// Spiders above all.
void level15(Script& level) {
    level.setUp({.room = livingRoom, .length = 128});
    level.place({addWhiteCarpet, addPilow, addTable, addSofa, addTreeVas});

    const StreamPace onesAndTwos{.count = {1, 2}, .speed = high, .every = 700ms};
    level.from(1).wave(Wave_20(lBugT2, mBug, extraHigh));
    level.during(10, 34).every(3, 10).stream("3path", {lBugT1, lBugT2, mBug, fly}, onesAndTwos);
    level.from(40).wave(Wave_35());

    // mBug is listed twice, so a draw with equal chances takes it two times in three.
    const BugKinds mostlySpiders{lBugT1, mBug, mBug};
    const StreamPace threes{.count = 3, .speed = extraHigh, .every = 1s};
    level.during(52, 76).every(4).stream("2path", mostlySpiders, threes);
    // 56, 64 and 72 are multiples of 4, so the toys join seconds in which the stream above also
    // releases.
    level.at(56, 64, 72).path(p110, toyBug, {.speed = high});
    level.during(80, 104).even().stream("3path", mostlySpiders, {.speed = high, .every = 1s});
    level.at(98).path(p110, smokeBug, {.speed = high});

    level.at(108).stream("4path", {mBug, fly}, {.count = 2, .speed = {130ms, slow}, .every = 1s});
    level.from(110).wave(Wave_30(fly, mBug, high));
    level.from(120).wave(Wave_20(mBug, toyBug, extraHigh));
    level.from(125).wave(Wave_36());
    level.during(125, 127).checkIfWon(8s);
}

}  // namespace zandor
