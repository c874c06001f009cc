#include "levels/stage1/stage1.h"

namespace zandor {

void level1Orig(Script& level) {
    level.setUp({.room = livingRoom, .length = 90});

    level.from(1).wave(Wave_1(lBugT1, extraHigh));
    level.at(5).line({80, 5}, lBugT1, {.speed = slow});
    level.at(5).line({240, 5}, lBugT1, {.speed = slow});
    level.at(7).line({160, 5}, lBugT1, {.speed = high});
    level.at(11).line({160, 5}, lBugT1, {.speed = high});
    level.at(11).line({240, 5}, lBugT1, {.speed = high});
    level.at(17).line({80, 5}, lBugT1, {.speed = extraHigh});

    level.at(18).wave(Wave_2(lBugT1, high));
    level.from(20).wave(Wave_3(lBugT1, high));
    level.at(25).wave(Wave_4(lBugT1));

    level.at(31).wave(Wave_5(lBugT1, lBugT1));
    level.at(35).line({48, 5}, lBugT1, {.count = 3, .speed = slow, .every = 1700ms});
    level.at(35).line({160, 5}, lBugT1, {.count = 3, .speed = high, .every = 2s});
    // Three bugs at 4 s gaps take 8 s, so this file ends at about 43, still clear of the wave at
    // 50.
    level.at(35).line({272, 5}, lBugT1, {.count = 3, .speed = extraHigh, .every = 4s});

    level.at(50).wave(Wave_6(lBugT1, lBugT1));
    level.at(55).wave(Wave_7(lBugT1, lBugT1));
    level.at(58).path(p24, lBugT1, {.count = 4, .speed = high, .every = 900ms});

    level.at(65).line({278.4, 5}, lBugT1, {.count = 4, .speed = high, .every = 1s});
    level.at(65).path(p20, lBugT1, {.count = 4, .speed = high, .every = 1s});
    level.at(74).path(p21, lBugT1, {.count = 4, .speed = high, .every = 1s});
    level.at(74).line({160, 5}, lBugT1, {.count = 3, .speed = extraHigh, .every = 2s});
    level.at(74).path(p22, lBugT1, {.count = 4, .speed = high, .every = 800ms});
    level.at(81).line({38.4, 5}, lBugT1, {.count = 4, .speed = extraHigh, .every = 2s});
    level.at(81).path(p23, lBugT1, {.count = 6, .speed = high, .every = 1s});
    // The slowest file from 81 is the line of four at 2 s gaps, which ends at about 87. The 9 s
    // given here reach past that, to 90, the length.
    level.at(81).checkIfWon(9s);
}

}  // namespace zandor
