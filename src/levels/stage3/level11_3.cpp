#include "levels/stage3/garden.h"

namespace zandor {

/// Flies that take two hits, jumping spiders and, last of all, the first tank.
void level11_3(Script& level) {
    level.setUp({.room = garden, .length = 185});
    level.place({addTreeBranch});

    level.at(1).plus(level.during(2, 14).even()).jumper(jumberBug, 5);
    level.at(10).path(p97, smokeBug, {.speed = high, .every = 1ms});
    level.during(22, 34).even().stream("2path", {fly_2h}, marchNow);
    level.from(36).wave(Wave_17(mBugT2, fly_2h));

    level.during(50, 60).even().jumper(jumperBugT2, 3);
    level.during(64, 84).even().stream("2path", {motherBug6Childs}, march);
    level.at(82, 84).stream("3path", {fly_2h}, march);
    level.from(87).wave(Wave_19_For_Stage_3());

    // The flies take turns with iron bugs, and then with cans.
    level.during(106, 130).even().turn(1, 2).stream("4path", {fly_2h}, march);
    level.during(106, 130).even().turn(2, 2).stream("3path", {ironBug}, march);
    level.during(136, 160).even().turn(1, 2).stream("3path", {fly_2h}, march);
    level.during(136, 160).even().turn(2, 2).stream("4path", {sardeen}, march);

    level.at(165).tank(150);
    level.at(167).checkIfWon(1s);
}

}  // namespace zandor
