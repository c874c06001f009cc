/*
 * Each random stream gives way to one or more fixed waves before the next begins. The streams
 * widen from three or four paths to five, and the last wave starts at 129 with a win check beside
 * it.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// Streams and waves by turns, and a flood to finish.
void level16(Script& level) {
    level.setUp({.room = livingRoom, .length = 138});
    level.place({addWhiteCarpet, addPilow, addTable, addSofa, addTreeVas});

    level.during(1, 19).odd().stream("3path", {lBugT1, lBugT2, mBug}, briskSingles);
    level.from(22).wave(Wave_38(mBug, fly));

    level.during(30, 48).every(3).stream("4path", {lBugT1, toyBug, mBug, fly}, briskSingles);
    level.from(52).wave(Wave_35());

    level.during(62, 82).even().stream("3path", {mBug, fly}, briskSingles);
    level.from(84).wave(Wave_29());
    level.at(92).wave(Wave_32(extraHigh));
    level.at(98).wave(Wave_21(fly, fly, fly, extraHigh));

    const StreamPace uneven{.speed = {extraHigh, 200ms}, .every = 1s};
    // Counting starts from 107, which is no multiple of 3, so the cues fall on 107, 110, 113 and
    // so on to 125.
    level.during(107, 125).every(3, 107).stream("5path", {lBugT1, mBug, toyBug}, uneven);
    level.from(129).wave(Wave_34());
    level.at(129, 130).checkIfWon(8s);
}

}  // namespace zandor
