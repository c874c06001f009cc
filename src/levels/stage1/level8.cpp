/*
 * Hangs groups of bugs and ready-made waves on the ticks of a level that is set up and furnished
 * first. Some groups spell out a Pace of their own; columns that share one rhythm take theirs from
 * a small lambda, and the win check goes on the tick of the last wave.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// Flies in numbers, and the first snails with their smoke.
void level8(Script& level) {
    level.setUp({.room = livingRoom, .length = 125});
    level.place({addWhiteCarpet, addPilow});

    // Fixes speed and spacing and leaves only the count open: steady(5) has four gaps of 2s, so it
    // takes 8s to set out.
    const auto steady = [](int count) { return Pace{.count = count, .speed = high, .every = 2s}; };

    level.at(1).path(p8, fly, {.count = 4, .speed = high, .every = 1s});
    level.at(1).path(p9, fly, {.count = 2, .speed = extraHigh, .every = 2s});
    level.at(1).path(p10, fly, {.count = 4, .speed = high, .every = 1s});
    level.at(6).path(p19, fly, {.count = 4, .speed = high, .every = 1s});
    level.at(8).path(p18, mBug, {.count = 2, .speed = slow, .every = 2s});

    level.at(17).path(p14, lBugT2, steady(4)).path(p15, mBug, steady(4)).path(p16, lBugT2, steady(4));
    level.at(26).path(p8, lBugT1, steady(3)).path(p9, fly, steady(3)).path(p10, lBugT1, steady(3));
    level.at(33).path(p97, mBug, {.count = 2, .speed = slow, .every = 2s});
    level.at(34).path(p95, lBugT1, {.count = 2, .speed = extraHigh, .every = 2s});
    level.at(34).path(p96, lBugT2, {.count = 2, .speed = extraHigh, .every = 2s});
    level.from(40).wave(Wave_17(fly, mBug));

    level.at(51).path(p98, fly, {.count = 8, .speed = extraHigh, .every = 1s});
    level.at(51).path(p18, mBug, {.count = 3, .speed = slow, .every = 4s});
    level.at(55).path(p19, lBugT2, {.count = 8, .speed = extraHigh, .every = 500ms});

    level.at(65).path(p14, lBugT2, steady(5)).path(p15, mBug, steady(5)).path(p16, lBugT1, steady(5));
    level.at(66).path(p4, mBug, {.count = 3, .speed = slow, .every = 3s});
    // Starting one gap of 2s after tick 65 puts these flies in step with the columns already on
    // p14 and p16: both set out at 67, 69, 71 and 73.
    level.at(67).path(p14, fly, steady(5)).path(p16, fly, steady(5));
    level.from(79).wave(Wave_18());

    level.at(95).path(p8, lBugT2, steady(5));
    level.at(95).path(p9, fly, {.count = 4, .speed = extraHigh, .every = 2s});
    level.at(95).path(p10, mBug, {.count = 6, .speed = high, .every = 1500ms});
    level.at(96).path(p98, smokeBug, {.speed = high});
    level.at(103).path(p47, lBugT1, steady(2)).path(p48, lBugT2, steady(2));

    level.from(109).wave(Wave_19());
    level.at(109).checkIfWon(14s);
}

}  // namespace zandor
