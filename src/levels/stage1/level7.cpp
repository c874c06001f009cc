/*
 * Writes a level as a timetable: it sets up the room, places two things in it, then hangs groups
 * of bugs on numbered ticks. A path call joins a path, a kind of bug and a Pace, and calls chained
 * on one cue share its tick. Tick numbers are absolute, so moving one group leaves the rest where
 * they are.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// A test of stamina: nearly three minutes of mixed groups, each on paths of its own.
void level7(Script& level) {
    level.setUp({.room = livingRoom, .length = 174});
    level.place({addWhiteCarpet, addPilow});

    // Only the speed is named, so the number of bugs and their spacing come from Pace's defaults.
    const Pace scout{.speed = extraHigh};
    level.at(1).path(p1, lBugT1, scout).path(p2, mBug, scout).path(p3, lBugT2, scout);
    level.at(3).path(p4, fly, scout).path(p5, lBugT2, scout);
    level.at(4).path(p6, fly, {.count = 2, .speed = high, .every = 800ms});
    level.at(8).path(p7, lBugT1, {.count = 2, .speed = high, .every = 500ms});

    // Three bugs have two gaps of 1500ms, so each file takes 3s to set out; sharing one Pace keeps
    // the three files in step.
    const Pace threes{.count = 3, .speed = high, .every = 1500ms};
    level.at(16).path(p8, lBugT1, threes).path(p9, mBug, threes).path(p10, lBugT2, threes);
    level.at(22).path(p6, mBug, {.count = 5, .speed = high, .every = 700ms});
    level.at(22).path(p7, fly, {.count = 5, .speed = high, .every = 500ms});
    level.at(31).path(p11, fly, {.count = 3, .speed = high, .every = 1s});
    level.at(31).path(p12, mBug, {.count = 3, .speed = high, .every = 1s});
    level.at(40).wave(Wave_16(lBugT1));

    // The opening again, in force.
    level.at(51).path(p1, mBug, {.count = 4, .speed = high, .every = 1s});
    // The kinds have changed places since the opening: mBug had p2, and now has p1 and p3. Four
    // bugs a second apart take 3s to set out, and p4 and p5 follow after seven ticks in place of
    // two.
    level.at(51).path(p2, lBugT2, {.count = 4, .speed = extraHigh, .every = 1s});
    level.at(51).path(p3, mBug, {.count = 4, .speed = high, .every = 1s});
    level.at(58).path(p4, lBugT2, {.count = 2, .speed = extraHigh, .every = 500ms});
    level.at(58).path(p5, fly, {.count = 2, .speed = extraHigh, .every = 500ms});
    // Unequal files end together: five bugs 1s apart and three bugs 2s apart both take 4s, so p8,
    // p9 and p10 run dry at about 65.
    level.at(61).path(p8, lBugT2, {.count = 5, .speed = high, .every = 1s});
    level.at(61).path(p9, mBug, {.count = 3, .speed = extraHigh, .every = 2s});
    level.at(61).path(p10, fly, {.count = 3, .speed = high, .every = 2s});
    level.at(61).path(p7, lBugT1, {.count = 4, .speed = high, .every = 2s});

    level.at(75).path(p14, fly, {.count = 2, .speed = extraHigh, .every = 1s});
    level.at(75).path(p15, mBug, {.count = 2, .speed = high, .every = 1s});
    level.at(75).path(p16, lBugT2, {.count = 2, .speed = extraHigh, .every = 1s});
    level.at(79).path(p8, mBug, {.count = 5, .speed = high, .every = 1s});
    level.at(79).path(p10, lBugT2, {.count = 5, .speed = extraHigh, .every = 2s});
    level.at(79).path(p17, fly, {.count = 2, .speed = slow, .every = 2s});

    level.at(94).path(p8, lBugT2, {.count = 5, .speed = high, .every = 1500ms});
    level.at(94).path(p9, fly, {.count = 5, .speed = extraHigh, .every = 1500ms});
    level.at(94).path(p10, lBugT2, {.count = 5, .speed = high, .every = 1500ms});
    level.at(94).path(p7, lBugT1, {.count = 2, .speed = slow, .every = 3s});

    level.at(106).path(p11, fly, {.count = 3, .speed = high, .every = 1s});
    level.at(106).path(p12, lBugT1, {.count = 4, .speed = extraHigh, .every = 1s});
    level.at(112).path(p8, mBug, {.count = 5, .speed = high, .every = 1s});
    level.at(112).path(p13, fly, {.count = 5, .speed = extraHigh, .every = 1s});
    level.at(112).path(p18, lBugT1, {.count = 2, .speed = slow, .every = 2s});

    level.at(121).path(p14, lBugT2, {.count = 3, .speed = extraHigh, .every = 2s});
    level.at(121).path(p15, mBug, {.count = 4, .speed = high, .every = 1s});
    level.at(121).path(p16, lBugT2, {.count = 3, .speed = extraHigh, .every = 2s});
    level.at(121).path(p12, fly, {.count = 4, .speed = extraHigh, .every = 1s});
    level.at(129).path(p17, mBug, {.count = 2, .speed = slow, .every = 3s});
    level.at(130).path(p4, lBugT1, {.count = 4, .speed = extraHigh, .every = 2s});
    level.at(130).path(p5, lBugT2, {.count = 4, .speed = extraHigh, .every = 2s});

    level.at(140).path(p1, mBug, {.count = 4, .speed = high, .every = 2s});
    level.at(140).path(p2, fly, {.count = 4, .speed = extraHigh, .every = 2s});
    level.at(140).path(p3, mBug, {.count = 4, .speed = high, .every = 2s});
    // One cue with two ticks sends the pair twice; the second, at 162, falls among the closing
    // files.
    level.at(144, 162).path(p7, mBug, {.count = 2, .speed = slow, .every = 4s});

    // Three files set out in turn, and run dry together.
    level.at(154).path(p8, lBugT2, {.count = 11, .speed = high, .every = 2s});
    // Eleven bugs from 154 have ten gaps of 2s and eight from 160 have seven, so both files end at
    // about 174; change a start or a count and the other files must follow.
    level.at(160).path(p9, mBug, {.count = 8, .speed = high, .every = 2s});
    level.at(164).path(p10, lBugT2, {.count = 5, .speed = high, .every = 2s});
    level.at(164).path(p2, fly, {.count = 4, .speed = slow, .every = 2s});
    level.at(164).checkIfWon(12s);
}

}  // namespace zandor
