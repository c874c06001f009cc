/*
 * Registers the level's cues around one earthquake: egg layers on spaced ticks before it and
 * through its hole, then denser streams and jumpers up to the win check.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// The egg layers arrive: every one left walking makes more.
void level16_3(Script& level) {
    level.setUp({.room = garden, .length = 164});

    level.at(1).mushroom({250, 100});
    level.during(4, 30).even().stream("2path", {eggyBug}, stroll);
    level.during(18, 30).even().stream("2path", {fly}, march);
    level.during(36, 48).every(3).stream("3path", {eggyBug}, marchNow).stream("2path", {mBugT2}, dash);
    level.from(57).wave(Wave_34_For_Stage_3());

    level.at(71).earthquake(3s);
    // Follows the start of the 3s earthquake by three ticks, and must come before the slow egg
    // layers at 76, 78 and 80.
    level.at(74).hole(burrowMouth, 3s, {burrowExit});
    level.at(76, 78, 80).stream("3path", {eggyBug}, stroll);

    level.during(82, 95).jumper(jumberBug, 3).stream("2path", {fly}, dashNow);
    level.during(96, 120).stream("LinearPath", {mBugT2}, boltNow).stream("2path", {fly_2h}, dashNow);
    level.during(122, 140).even().stream("2path", {fly_2h}, dashNow);
    // Every third tick from 123 meets the flies' even ticks at 126, 132 and 138.
    level.during(123, 138).every(3).stream("3path", {motherBug6Childs}, strollNow);
    level.during(141, 160).stream("1path", {fly_2h}, dashNow).stream("LinearPath", {eggyBug}, boltNow);
    level.during(142, 160).even().jumper(jumberBug, 5);
    level.at(162).checkIfWon(1s);
}

}  // namespace zandor
