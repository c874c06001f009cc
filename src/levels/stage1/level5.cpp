/*
 * Groups of short files on paths, with one wave at 50 and quiet stretches between. Most use
 * extraHigh and gaps of 1 s or less, so a group is over in a few seconds. The opening groups come
 * back near the end.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// Short, fast bursts.
void level5(Script& level) {
    level.setUp({.room = livingRoom, .length = 104});
    level.place({addWhiteCarpet});

    level.at(1).path(p54, lBugT1, {.count = 5, .speed = extraHigh, .every = 1s});
    level.at(1).path(p55, lBugT2, {.count = 5, .speed = extraHigh, .every = 1s});
    // Five bugs at 1 s gaps from second 1 are out by 5, so these follow at once. The same pair
    // returns at 92.
    level.at(6, 92).path(p57, lBugT1, {.count = 3, .speed = extraHigh, .every = 1s});
    level.at(6, 92).path(p56, mBug, {.count = 4, .speed = extraHigh, .every = 1s});

    level.at(14).path(p58, lBugT2, {.count = 2, .speed = extraHigh, .every = 1s});
    // Takes over p58 from the two bugs sent at 14 and 15, with its own at 17, 19 and 21.
    level.at(17).path(p58, mBug, {.count = 3, .speed = extraHigh, .every = 2s});

    level.at(30).path(p59, lBugT1, {.count = 5, .speed = extraHigh, .every = 700ms});
    level.at(30).path(p61, mBug, {.count = 2, .speed = extraHigh, .every = 2s});
    level.at(34).path(p60, lBugT1, {.count = 3, .speed = slow, .every = 3500ms});

    level.from(50).wave(Wave_13(lBugT2, lBugT1, extraHigh, 5));
    level.at(60).path(p65, lBugT2, {.count = 3, .speed = extraHigh, .every = 2s});
    level.at(60).path(p66, mBug, {.count = 4, .speed = high, .every = 2s});
    level.at(60).path(p67, lBugT2, {.count = 3, .speed = extraHigh, .every = 700ms});

    level.at(74).path(p70, lBugT2, {.count = 5, .speed = high, .every = 1800ms});
    level.at(74).path(p68, mBug, {.count = 3, .speed = high, .every = 1s});
    // The opening pair again, cut from five bugs each to three.
    level.at(99).path(p54, lBugT1, {.count = 3, .speed = extraHigh, .every = 1s});
    level.at(99).path(p55, lBugT2, {.count = 3, .speed = extraHigh, .every = 1s});
    level.at(99).checkIfWon(4s);
}

}  // namespace zandor
