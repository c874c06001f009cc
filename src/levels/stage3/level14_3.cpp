/*
 * Registers the level's cues in phases: a mixed opening, an earthquake with its hole, then four
 * changing streams under steady jumpers until the win check at 182.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// Jumpers from start to finish, and invisible bugs that take the hole.
void level14_3(Script& level) {
    level.setUp({.room = garden, .length = 183});
    level.place({addTreeBranch});

    level.during(0, 30).even().jumper(jumberBug, 5);
    level.during(0, 20).even().stream("2path", {ironBug}, march);
    level.during(22, 30).even().stream("4path", {fly}, march);

    level.during(36, 48).every(3).stream("3path", {fly_2h}, march);
    level.at(35, 37, 39).jumper(jumperBugT2, 3);
    level.at(41).tank(240).tank(70);
    level.during(56, 74).even().stream("3path", {motherBug6Childs}, marchNow);

    level.at(82).earthquake(3s);
    // The hole comes three ticks after the 3s earthquake starts and one tick before the invisible
    // bugs. Its mouth is fixed, while its way out lies at y 300 with x between 70 and 255.
    level.at(85).hole({70, 100}, 3s, {{between(70, 255), 300}});
    level.during(86, 114).even().stream("3path", {invisibleBug}, stroll).jumper(jumberBug, 5);

    level.during(116, 120).even().stream("3path", {lBugT1, fly}, march);
    level.during(122, 140).even().stream("3path", {mBug, flyT2}, march);
    level.during(142, 160).even().stream("3path", {mBugT2, fly_2h}, march);
    level.during(162, 180).even().stream("2path", {motherBug6Childs}, march);
    level.during(117, 180).every(3).jumper(jumberBug, 5);
    level.at(182).checkIfWon(1s);
}

}  // namespace zandor
