/*
 * Fills a Script that ScriptedLevel performs later, as its clock reaches each cue, so the calls
 * here release nothing themselves. A wave and single lines take up the first 11 seconds, further
 * waves follow from 14, and paths join from 49.
 */
#include "core/field/bonus_areas.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// Ladybirds only, mostly in straight lines, with the bonus areas named on the floor.
void level1(Script& level) {
    level.setUp({.room = livingRoom, .length = 61});
    level.place({showBonusAreaDescription});

    level.from(1).wave(Wave_1(lBugT1, extraHigh));
    level.at(5).line({80, 5}, lBugT1, {.speed = slow});
    level.at(5).line({240, 5}, lBugT1, {.speed = slow});
    level.at(7).line({160, 5}, lBugT1, {.speed = high});
    level.at(11).line({160, 5}, lBugT1, {.speed = high});
    level.at(11).line({240, 5}, lBugT1, {.speed = high});

    level.at(14).wave(Wave_2(lBugT1, high));
    level.from(16).wave(Wave_3(lBugT1, high));
    level.at(21).wave(Wave_4(lBugT1));

    level.at(27).wave(Wave_5(lBugT1, lBugT1));
    // Three bugs have two gaps between them, so these files last 3.4 s, 4 s and 4 s. They are all
    // out by about 35, well before the wave at 43.
    level.at(31).line({48, 5}, lBugT1, {.count = 3, .speed = slow, .every = 1700ms});
    level.at(31).line({160, 5}, lBugT1, {.count = 3, .speed = high, .every = 2s});
    level.at(31).line({272, 5}, lBugT1, {.count = 2, .speed = extraHigh, .every = 4s});

    level.at(43).wave(Wave_6(lBugT1, lBugT1));
    level.at(46).wave(Wave_7(lBugT1, lBugT1));

    level.at(49).path(p24, lBugT1, {.count = 2, .speed = high, .every = 500ms});
    level.at(52).line({278.4, 5}, lBugT1, {.count = 2, .speed = high, .every = 1s});
    level.at(52).path(p20, lBugT1, {.count = 2, .speed = high, .every = 1s});
    level.at(56).path(p21, lBugT1, {.count = 4, .speed = high, .every = 1s});
    level.at(56).line({160, 5}, lBugT1, {.count = 2, .speed = extraHigh, .every = 2s});
    level.at(56).path(p22, lBugT1, {.count = 4, .speed = high, .every = 800ms});
    // The clock starts at 0, so a length of 61 makes 60 the last whole second that can hold a cue.
    level.at(60).checkIfWon(1s);
}

}  // namespace zandor
