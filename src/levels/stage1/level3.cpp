/*
 * Sends bugs down three lanes at once, first in straight lines and from 16 also in waves and on
 * paths. The outer lanes mirror each other about x = 160: 80 with 240, and 48 with 272.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// The carpet is laid, and the first spiders come: they take two hits.
void level3(Script& level) {
    level.setUp({.room = livingRoom, .length = 57});
    level.place({addWhiteCarpet});

    level.at(1).line({80, 5}, lBugT1, {.speed = slow});
    level.at(1).line({160, 5}, mBug, {.speed = 200ms});
    level.at(1).line({240, 5}, lBugT1, {.speed = slow});

    // Three bugs at 2 s gaps take 4 s and two at 3 s gaps take 3 s, so this group is out by about
    // 7, before the next starts at 9.
    level.at(3).line({48, 5}, lBugT1, {.count = 3, .speed = high, .every = 2s});
    level.at(3).line({160, 5}, mBug, {.count = 2, .speed = extraHigh, .every = 3s});
    level.at(3).line({272, 5}, lBugT2, {.count = 3, .speed = high, .every = 2s});

    level.at(9).line({48, 5}, mBug, {.count = 3, .speed = high, .every = 2s});
    level.at(9).line({160, 5}, lBugT1, {.count = 2, .speed = extraHigh, .every = 3s});
    level.at(9).line({272, 5}, mBug, {.count = 2, .speed = high, .every = 2s});

    level.at(16).wave(Wave_12(lBugT2, lBugT1, lBugT2));
    level.at(31).path(p40, lBugT2, {.count = 5, .speed = high, .every = 2s});
    level.at(31).line({288, 5}, mBug, {.count = 4, .speed = high, .every = 2s});
    level.at(31).path(p41, lBugT2, {.count = 5, .speed = high, .every = 2s});

    level.from(42).wave(Wave_13(lBugT2, mBug, high, 6));
    level.at(55).path(p40, lBugT2, {.count = 2, .speed = high, .every = 1500ms});
    level.at(55).line({288, 5}, mBug, {.count = 3, .speed = extraHigh, .every = 700ms});
    level.at(55).path(p41, lBugT2, {.count = 3, .speed = high, .every = 1s});
    // The files from 55 last 1.5 s, 1.4 s and 2 s, so the 5 s given here outlast the final release
    // at about 57.
    level.at(55).checkIfWon(5s);
}

}  // namespace zandor
