/*
 * Alternates random streams with a few fixed waves, then closes on LinearPath streams between 124
 * and 142. The list called mixed is shared by several streams, so a kind added to it turns up in
 * all of them.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// The room is fully furnished, and towards the end bugs dart straight down it.
void level12(Script& level) {
    level.setUp({.room = livingRoom, .length = 151});
    level.place({addWhiteCarpet, addPilow, addTable, addSofa, addTreeVas});

    const BugKinds mixed{lBugT1, lBugT2, mBug, fly};

    level.at(1).stream("2path", {lBugT1, lBugT2, fly}, {.speed = {130ms, high}, .every = 1s});
    level.during(3, 39).every(3).stream("2path", mixed, {.count = {1, 2}, .speed = brisk, .every = 1s});
    level.from(50).wave(Wave_33());
    level.at(62).wave(Wave_21(fly, lBugT2, mBug, slow));

    // 70 is no multiple of 3, so it is passed as the second argument too; the stream from 3 on
    // needs no such start.
    level.during(70, 103).every(3, 70).stream("2path", mixed, {.speed = {high, slow}, .every = 1s});
    level.at(109).wave(Wave_32(slow));

    // Speeds are durations, so plain milliseconds can stand beside the named ones. This range is
    // just 1 ms wide, which makes the speed all but fixed.
    const Range<Duration> dash{100ms, 101ms};
    level.at(124, 127).stream("LinearPath", {fly}, {.count = 2, .speed = dash, .every = 1s});
    level.at(124).stream("LinearPath", {lBugT2}, {.count = 3, .speed = 50ms, .every = 1s});
    level.at(127).stream("LinearPath", {mBug}, {.count = 3, .speed = 50ms, .every = 1s});
    level.at(132).stream("3path", mixed, {.count = 2, .speed = {high, slow}, .every = 1s});

    level.at(142).stream("LinearPath", {fly}, {.count = 3, .speed = dash, .every = 1s});
    level.at(142).stream("LinearPath", {mBug}, {.count = 3, .speed = dash, .every = 1s});
    level.at(147).stream("3path", mixed, {.count = 2, .speed = extraHigh, .every = 1s});
    level.at(147).checkIfWon(4s);
}

}  // namespace zandor
