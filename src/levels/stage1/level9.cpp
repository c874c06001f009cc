#include "levels/stage1/stage1.h"

namespace zandor {

/// The sofa arrives, and the bugs march in broad formations with snails among them.
void level9(Script& level) {
    // The two files of the last wave are half a second out of step, and so the clock has half ticks.
    level.setUp({.room = livingRoom, .length = 110, .period = 500ms});
    level.place({addWhiteCarpet, addPilow, addSofa});

    const Pace snails{.count = 2, .speed = slow, .every = 3s};

    level.from(1).wave(Wave_20(lBugT2, fly, high));
    level.at(13).wave(Wave_21(fly, fly, fly, slow)).path(p110, smokeBug, snails);
    level.at(20).wave(Wave_22(fly, fly, slow, 10, 500ms));

    level.from(30).wave(Wave_20(fly, fly, high));
    level.at(30).path(p110, smokeBug, snails);
    level.at(43).wave(Wave_21(fly, lBugT2, fly, slow));

    level.at(51).wave(Wave_21(mBug, mBug, mBug, high)).path(p110, smokeBug, snails);
    level.at(59).wave(Wave_22(mBug, mBug, high, 5, 500ms));
    level.from(70).wave(Wave_20(mBug, mBug, high));

    level.at(82).wave(Wave_21(lBugT2, fly, lBugT1, high));
    level.at(90).wave(Wave_22(lBugT2, mBug, high, 4, 1s)).path(p110, smokeBug, snails);
    level.from(98).wave(Wave_23(lBugT1, lBugT1, high));
    level.at(98).path(p110, smokeBug, {.speed = slow, .every = 3s});
    level.at(98).checkIfWon(13s);
}

}  // namespace zandor
