/*
 * Chains random streams and fixed waves with gaps of a few seconds. Most streams share
 * briskSingles, so a change to that pace is felt through the whole level and in the others that
 * use it.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// Brisk streams with hardly a break, and toys among them to draw the finger.
void level14(Script& level) {
    level.setUp({.room = livingRoom, .length = 153});
    level.place({addWhiteCarpet, addPilow, addTable, addSofa, addTreeVas});

    level.during(1, 19).odd().stream("3path", {lBugT1, lBugT2, mBug, fly}, briskSingles);
    level.from(22).wave(Wave_37());

    level.during(30, 60).every(3).stream("3path", {lBugT1, mBug, fly}, briskSingles);
    // Steps of 3 and 5 meet at 30, 45 and 60, so in those seconds a toy sets out along with the
    // other bugs.
    level.during(30, 60).every(5).stream("1path", {toyBug}, briskSingles);
    level.during(62, 82).even().stream("2path", {mBug, fly}, briskSingles);

    level.from(84).wave(Wave_15(mBug, fly, toyBug));
    level.from(102).wave(Wave_36());
    level.at(112).wave(Wave_21(mBug, fly, fly, high));

    const StreamPace anyPace{.speed = {extraHigh, slow}, .every = 1s};
    level.during(120, 140).every(4).stream("4path", {lBugT1, mBug, toyBug}, anyPace);
    level.from(143).wave(Wave_37());
    level.during(143, 145).checkIfWon(8s);
}

}  // namespace zandor
