/*
 * Registers the level's cues tick by tick: alternating bugs first, then tanks, then jumpers and
 * prepared waves, with the win check three ticks before the length runs out.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// Five tanks on the open lawn, each with flies in its wake.
void level12_3(Script& level) {
    level.setUp({.room = garden, .length = 144});

    // turn() deals the shared even ticks out between the two calls, so cans and flies alternate.
    level.during(2, 20).even().turn(1, 2).stream("4path", {sardeen}, march);
    level.during(2, 20).even().turn(2, 2).stream("3path", {fly_2h}, march);

    level.at(24).tank(150);
    level.at(32).stream("3path", {fly}, march);
    level.at(36, 37).stream("3path", {fly_2h}, march);
    level.during(42, 60).even().stream("LinearPath", {motherBug6Childs}, marchNow);
    level.during(42, 60).every(3).line({160, 5}, robotBug, {.speed = extraHigh, .every = 1ms});

    // Tick 80 stands in both lists, so single tanks at 65 and 69 are followed by a pair.
    level.at(65, 80).tank(240);
    level.at(69, 80).tank(70);
    level.at(75, 77).stream("4path", {fly}, march);
    level.at(86, 89).stream("4path", {flyT2}, march);

    level.during(98, 108).even().jumper(jumberBug, 5);
    level.at(100).path(p97, smokeBug, {.speed = high, .every = 1ms});
    level.from(112).wave(Wave_35_For_Stage_3());
    level.from(119).wave(Wave_38(fly_2h, sardeen));
    level.during(126, 140).even().stream("4path", {fly}, dash);
    level.at(130, 135).stream("1path", {ironBug}, dash);
    level.at(141).checkIfWon(1s);
}

}  // namespace zandor
