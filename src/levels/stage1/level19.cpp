/*
 * Interleaves streams so that one kind fills the seconds another leaves free. Cues that others
 * must avoid are stored first and then passed to except(), so moving a stored cue also moves the
 * gaps made for it.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// Every kind met so far, with the invisible bugs up to three abreast.
void level19(Script& level) {
    level.setUp({.room = livingRoom, .length = 138});
    level.place({addWhiteCarpet, addPilow});

    level.during(1, 19).every(3, 1).stream("6path", {fly}, briskSingles);
    level.from(22).wave(Wave_40(lBugT1, lBugT2, invisibleBug));
    level.at(23).path(p110, smokeBug, {.speed = slow, .every = 3s});

    Cue crawlers = level.during(33, 48).every(3);
    crawlers.stream("5path", {lBugT1, lBugT2, mBug}, briskSingles);
    // The crawlers hold 33, 36 and so on to 48. Taking 36, 42 and 48 from the even seconds leaves
    // the toys 32, 34, 38, 40, 44, 46 and 50.
    level.during(32, 50).even().except(crawlers).stream("1path", {toyBug}, briskSingles);
    level.from(52).wave(Wave_36());

    // Unseen and seen by turns.
    level.during(62, 72).even().stream("2path", {invisibleBug}, suddenSingles);
    // Odd seconds up to 81 run beside the even spans on either side of 73, so the two kinds
    // alternate without sharing a second.
    level.during(63, 81).odd().stream("1path", {lBugT1}, suddenSingles);
    level.during(74, 88).even().stream("3path", {invisibleBug}, suddenSingles);
    level.during(83, 87).odd().stream("1path", {mBug}, suddenSingles);

    level.at(92).wave(Wave_32(extraHigh));
    level.at(92).path(p110, smokeBug, {.count = 2, .speed = high, .every = 3s});

    const StreamPace fast{.speed = extraHigh, .every = 700ms};
    Cue flies = level.during(106, 130).every(3, 106);
    flies.stream("3path", {fly}, briskSingles);
    // The flies start at 106 and step by 3, so they fall on odd seconds at 109, 115, 121 and 127;
    // those four are left out here.
    level.during(105, 129).odd().except(flies).stream("3path", {invisibleBug}, fast);

    level.at(133).wave(Wave_7(invisibleBug, lBugT1));
    level.at(136).wave(Wave_7(invisibleBug, invisibleBug));
    level.at(136).stream("3path", {fly}, fast);
    level.at(137).checkIfWon(2s);
}

}  // namespace zandor
