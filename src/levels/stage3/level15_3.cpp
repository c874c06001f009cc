/*
 * Registers the level's cues in two halves, sparse streams up to the earthquake and its hole, then
 * streams on every tick until just before the win check.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// A hole with two ways out, and no breath between the sprinters after it.
void level15_3(Script& level) {
    level.setUp({.room = garden, .length = 164});
    level.place({addTreeBranch});

    level.during(0, 30).even().jumper(jumberBug, 3);
    level.during(0, 20).even().stream("2path", {sardeen}, march);
    level.during(22, 30).even().stream("4path", {fly_2h}, march);
    level.during(36, 48).every(3).stream("3path", {motherBug6Childs}, marchNow);
    level.from(52).wave(Wave_40(sardeen, ironBug, fly_2h));

    level.at(64).earthquake(3s);
    // The first way out is on the left, with x from 70 to 120, and the second on the right, from
    // 190 to 255 and lower down.
    level.at(67).hole(burrowMouth, 3s, {{between(70, 120), 270}, burrowExit});
    level.during(70, 76).even().stream("3path", {motherBug6Childs}, stroll);

    // The fast streams join end to end, 95 to 96, 120 to 121 and 140 to 141, so moving one end
    // without its neighbour leaves a gap or an overlap.
    level.during(77, 95).stream("LinearPath", {lBugT1}, boltNow).stream("LinearPath", {fly}, dashNow);
    level.during(96, 120).stream("LinearPath", {mBug}, boltNow).stream("2path", {fly}, dashNow);
    level.during(121, 140).stream("LinearPath", {ironBug}, boltNow);
    level.during(122, 140).even().stream("2path", {fly_2h}, dashNow);
    level.during(141, 160).stream("1path", {fly_2h}, dashNow).stream("LinearPath", {lBugT1}, boltNow);
    level.during(142, 160).even().jumper(jumberBug, 5);
    level.at(162).checkIfWon(1s);
}

}  // namespace zandor
