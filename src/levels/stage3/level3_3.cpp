/*
 * Registers the level's cues, from jumpers through mixed streams to a finale whose ticks are
 * divided between two groups of bugs.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// The first jumpers, and the first mushroom.
void level3_3(Script& level) {
    level.setUp({.room = garden, .length = 137});
    level.place({addTreeBranch});

    level.during(2, 20).even().jumper(jumberBug, 5);
    level.during(25, 40).every(5).stream("6path", {mBugT2, ironBug, lBugT1, lBugT2}, hurry);
    level.at(46, 48, 50).wave(Wave_6(sardeen, ironBug));
    level.at(55, 60, 65).stream("3path", {fly, flyT2}, dash).stream("3path", {motherBug6Childs}, march);

    const BugKinds crawlers{mBug, ironBug, lBugT1, lBugT2, mBugT2};
    // Same width as upperBed, but reaching down to y 225 instead of 215.
    level.at(71).mushroom(level.draw({between(61, 198), between(125, 225)}));
    level.during(73, 90).stream("1path", crawlers, {.speed = {extraHigh, 200ms}, .every = 1s});

    const Cue finale = level.during(92, 135);
    finale.every(3).stream("2path", crawlers, amble).stream("2path", {fly}, march);
    // Takes the ticks that every(3) leaves over, so mothers never share a tick with the finale's
    // crawlers and flies. Both selections must keep the same step.
    finale.except(finale.every(3)).stream("2path", {motherBug6Childs}, amble);
    level.at(136).checkIfWon(2s);
}

}  // namespace zandor
