/*
 * Works mostly by layering: from 111 on, a stream of visible bugs and one of invisible bugs share
 * the same cues. Before that the two kinds have stretches of their own, with single waves between
 * them.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// Only the pillow is left, for invisible bugs need no cover: first they come alone, then in company.
void level17(Script& level) {
    level.setUp({.room = livingRoom, .length = 197});
    level.place({addWhiteCarpet, addPilow});

    level.at(3, 6, 9).stream("4path", {lBugT2}, briskSingles);
    level.during(10, 20).even().stream("4path", {lBugT2}, {.speed = brisk, .every = 1s});
    level.from(22).wave(Wave_38(fly, fly));
    level.at(22, 24).stream("4path", {lBugT2}, {.count = 2, .speed = brisk, .every = 1s});

    level.during(32, 48).every(4).stream("1path", {invisibleBug}, {.speed = slow, .every = 700ms});
    level.during(50, 80).stream("1path", {lBugT2}, briskSingles);
    level.during(84, 100).every(4).stream("1path", {invisibleBug}, {.speed = {high, slow}, .every = 700ms});
    level.at(103).wave(Wave_21(fly, fly, fly, extraHigh));

    // Both streams of this pair must keep the same span and step, or the invisible bugs no longer
    // set out with the visible ones. The two rounds are 800ms apart, so they are over before the
    // next cue, 3 s later.
    level.during(111, 159).every(3).stream("2path", {lBugT2},
                                           {.count = 2, .speed = extraHigh, .every = 800ms});
    level.during(111, 159).every(3).stream("1path", {invisibleBug}, {.speed = slow, .every = 100ms});
    level.during(165, 186).every(3).stream("2path", {mBug}, {.speed = extraHigh, .every = 800ms});
    level.during(165, 186).every(3).stream("1path", {invisibleBug}, {.speed = high, .every = 100ms});

    // With no step given, this span releases in each of its seconds.
    level.during(188, 195).stream("4path", {lBugT1}, {.speed = extraHigh, .every = 1s});
    level.at(196).checkIfWon(1s);
}

}  // namespace zandor
