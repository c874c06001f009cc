/*
 * Built from files on paths alone, with no waves, in groups that start together. Within a group
 * the counts and gaps are matched so that its files end close to each other. The next group often
 * starts right after, so a longer file or a wider gap soon overlaps it.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// Three paths at a time, with spiders down the middle. The hammer is on sale.
void level4(Script& level) {
    level.setUp({.room = livingRoom, .length = 96});
    level.place({addWhiteCarpet});

    // at() takes separate seconds, not a span: this group of three runs once from 1 and again from
    // 22.
    level.at(1, 22).path(p40, lBugT1, {.count = 5, .speed = high, .every = 2s});
    // Four at 3 s gaps take 9 s, the two files beside it 8 s. The group is out by about 10, just
    // before the one at 11.
    level.at(1, 22).path(p41, mBug, {.count = 4, .speed = high, .every = 3s});
    level.at(1, 22).path(p42, lBugT2, {.count = 5, .speed = high, .every = 2s});

    level.at(11).path(p43, lBugT1, {.count = 5, .speed = high, .every = 2s});
    level.at(11).path(p44, mBug, {.count = 4, .speed = high, .every = 3s});
    level.at(11).path(p45, lBugT2, {.count = 5, .speed = high, .every = 2s});

    level.at(33).path(p47, lBugT2, {.count = 3, .speed = extraHigh, .every = 3s});
    level.at(33).path(p48, mBug, {.count = 2, .speed = high, .every = 3s});
    level.at(42).path(p43, lBugT1, {.count = 4, .speed = high, .every = 2s});
    level.at(42).path(p44, mBug, {.count = 4, .speed = high, .every = 3s});
    level.at(42).path(p45, lBugT2, {.count = 4, .speed = high, .every = 2s});

    level.at(57).path(p47, lBugT2, {.count = 6, .speed = extraHigh, .every = 3s});
    level.at(57).path(p48, mBug, {.count = 5, .speed = high, .every = 3s});
    // Starting 2 s late with the same 3 s gap puts these at 59, 62, 65 and so on, between the bugs
    // released at 57, 60 and 63.
    level.at(59).path(p46, lBugT1, {.count = 5, .speed = extraHigh, .every = 3s});

    level.at(75).path(p49, mBug, {.count = 2, .speed = high, .every = 1s});
    level.at(75).path(p51, lBugT1, {.count = 3, .speed = high, .every = 1s});
    level.at(75).path(p53, lBugT1, {.count = 3, .speed = high, .every = 1s});
    level.at(82).path(p50, mBug, {.count = 2, .speed = high, .every = 1s});
    level.at(82).path(p52, lBugT2, {.count = 2, .speed = extraHigh, .every = 1s});

    // Three gaps of 1.5 s end this file at about 90.5, just ahead of the group at 91.
    level.at(86).path(p49, mBug, {.count = 4, .speed = high, .every = 1500ms});
    level.at(86).path(p51, lBugT1, {.count = 5, .speed = high, .every = 1s});
    level.at(86).path(p53, lBugT1, {.count = 5, .speed = high, .every = 1s});
    level.at(91).path(p50, mBug, {.count = 4, .speed = high, .every = 1s});
    level.at(91).path(p52, lBugT2, {.count = 3, .speed = extraHigh, .every = 1s});
    level.at(91).checkIfWon(5s);
}

}  // namespace zandor
