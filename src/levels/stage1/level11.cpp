/*
 * Sets fixed waves around two long random streams, the first on even seconds and the second on odd
 * ones. The waves after 85 come at set times again, with smoke bugs beside two of them.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// The first random streams: from here on no two games of a level are alike.
void level11(Script& level) {
    level.setUp({.room = livingRoom, .length = 130});
    level.place({addWhiteCarpet, addPilow, addSofa});

    level.from(1).wave(Wave_30(fly, mBug, slow));
    level.from(8).wave(Wave_19());

    level.during(22, 40).even().stream("2path", {lBugT1, lBugT2}, {.speed = slow, .every = 700ms});
    // 24, 30 and 36 are even, so each toy sets out in the same second as a pair from the stream
    // above.
    level.at(24, 30, 36).path(p73, toyBug, {.speed = extraHigh, .every = 10ms});
    level.during(47, 77).odd().stream("3path", {lBugT1, lBugT2, mBug}, {.speed = {200ms, slow}, .every = 1s});

    level.at(85).wave(Wave_21(lBugT2, toyBug, lBugT1, high));
    level.at(95).wave(Wave_22(fly, fly, high, 4, 1s)).path(p110, smokeBug, {.speed = high});
    level.from(106).wave(Wave_31());
    level.at(110).wave(Wave_22(mBug, toyBug, high, 4, 1s)).path(p110, smokeBug, {.speed = high});

    level.from(124).wave(Wave_13(mBug, mBug, extraHigh, 5));
    level.at(124).path(p73, toyBug, {.count = 2, .speed = extraHigh, .every = 400ms});
    level.at(126).path(p73, lBugT1, {.count = 2, .speed = extraHigh, .every = 350ms});
    // The check is repeated up to 126 because the last path is released in that second.
    level.during(124, 126).checkIfWon(8s);
}

}  // namespace zandor
