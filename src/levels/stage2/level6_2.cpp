/*
 * Scripts a level from streams, ready-made waves and one path, with no crawling routes, which is
 * why routes.h is not needed. Windows with the same range and step fire on the same ticks, so fly
 * and mBugT2 arrive together at 27, 30, 33 and so on. The check for a win stands one tick before
 * the length given to setUp, and the two numbers belong together.
 */
#include "levels/stage2/stage2.h"

namespace zandor {

/// Nobody hides: crowds in the open, and at the very end the first iron bugs.
void level6_2(Script& level) {
    level.setUp({.room = kitchen, .length = 170});
    level.place({addCutBoard, addTomatoes});

    level.during(2, 20).even().stream("4path", {mBugT2}, {.speed = extraHigh, .every = 1s});
    level.during(5, 20).every(5).stream("1path", {smokeBug}, {.speed = {high, slow}, .every = 3s});
    level.during(27, 48).every(3).stream("4path", {fly}, {.speed = extraHigh, .every = 1s});
    level.during(27, 48).every(3).stream("3path", {mBugT2}, {.speed = extraHigh, .every = 500ms});
    level.from(52).wave(Wave_30(flyT2, lBugT2, high));

    level.during(60, 70).even().stream("3path", {motherBug}, {.speed = high, .every = 1s});
    level.during(75, 99).every(3).stream("3path", {mBug, mBugT2}, {.speed = high, .every = 1s});
    level.during(75, 99).every(3).stream("2path", {toyBug}, {.speed = extraHigh, .every = 3s});
    level.during(74, 100).even().stream("3path", {fly, flyT2}, {.speed = slow, .every = 3s});

    // These four cues interleave into eight waves on successive ticks, 102 to 109. In the first
    // four the two kinds swap places from one tick to the next.
    level.at(102, 104).wave(Wave_7(mBugT2, mBug));
    level.at(103, 105).wave(Wave_7(mBug, mBugT2));
    level.at(106, 108).wave(Wave_7(mBugT2, lBugT1));
    level.at(107, 109).wave(Wave_7(lBugT1, mBug));
    level.at(111).wave(Wave_22(flyT2, mBugT2, high, 5, 1s));
    level.at(112).path(p110, smokeBug, {.count = 2, .speed = high, .every = 3s});

    // Nothing else is cued before 140, which leaves this wave ten ticks to itself.
    level.from(130).wave(Wave_40(lBugT2, lBugT1, flyT2));
    // Even and odd ticks split one window, so the kinds alternate without meeting: mBug at 140,
    // mBugT2 at 141.
    level.during(140, 160).even().stream("4path", {mBug}, {.speed = extraHigh, .every = 1s});
    level.during(140, 160).odd().stream("4path", {mBugT2}, {.speed = extraHigh, .every = 1s});
    level.at(164).stream("LinearPath", {ironBug}, {.count = 2, .speed = slow, .every = 2500ms});
    level.at(169).checkIfWon(1s);
}

}  // namespace zandor
