#include "levels/stage1/stage1.h"

namespace zandor {

/// Wave upon wave, and late on the first toys: nothing hurts them, and they do no harm.
void level10(Script& level) {
    level.setUp({.room = livingRoom, .length = 83});
    level.place({addWhiteCarpet, addPilow, addSofa});

    level.at(1).wave(Wave_24(lBugT1, lBugT2, mBug, extraHigh));
    level.from(4).wave(Wave_25(mBug, lBugT1, mBug));
    level.from(9).wave(Wave_26());
    level.from(19).wave(Wave_20(lBugT2, lBugT2, high));

    // Crawlers and flies take turns on the same three paths.
    level.at(24).wave(Wave_27(lBugT2, mBug, lBugT1, high, 2));
    level.at(28, 34).wave(Wave_27(fly, fly, fly, extraHigh, 1));
    level.at(30).wave(Wave_27(mBug, lBugT2, mBug, high, 2));
    level.at(34).wave(Wave_28(lBugT2, lBugT1, lBugT2, high, 2));

    level.at(39).wave(Wave_22(mBug, mBug, high, 4, 1s));
    level.at(39).path(p110, smokeBug, {.count = 2, .speed = high, .every = 3s});
    level.from(52).wave(Wave_29());

    const Pace runner{.speed = extraHigh};
    level.from(63).wave(Wave_25(toyBug, mBug, lBugT1));
    level.at(63).path(p10, lBugT1, runner).path(p15, lBugT1, runner);
    level.at(68).wave(Wave_27(lBugT2, mBug, lBugT1, extraHigh, 1));
    level.at(68).path(p73, fly, runner);
    level.at(70).wave(Wave_28(toyBug, lBugT1, toyBug, high, 1));

    level.from(74).wave(Wave_29());
    level.at(74).checkIfWon(7s);
}

}  // namespace zandor
