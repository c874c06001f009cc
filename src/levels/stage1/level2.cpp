/*
 * Alternates pairs of long single files with waves that mix the same two kinds, lBugT1 and lBugT2.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// Yellow beetles join in, and the bugs take to winding paths.
void level2(Script& level) {
    level.setUp({.room = livingRoom, .length = 89});

    level.at(1).path(p25, lBugT1, {.count = 6, .speed = high, .every = 1s});
    // The first file of six is out by about second 6, so these two start on a quiet field.
    level.at(9).path(p26, lBugT1, {.count = 6, .speed = high, .every = 1s});
    level.at(9).path(p25, lBugT2, {.count = 5, .speed = high, .every = 1s});

    level.at(16).wave(Wave_11(lBugT2, lBugT1));
    level.at(27).wave(Wave_8(lBugT2, lBugT1));

    level.at(39).path(p32, lBugT1, {.count = 4, .speed = extraHigh, .every = 1s});
    level.at(39).path(p31, lBugT2, {.count = 4, .speed = extraHigh, .every = 1s});

    level.at(49).wave(Wave_9(lBugT2, lBugT1));
    level.at(62).wave(Wave_10(lBugT2, lBugT1));
    level.at(62).checkIfWon(26s);
}

}  // namespace zandor
