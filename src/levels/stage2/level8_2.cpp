/*
 * Shapes formations out of columns and marches them through one level. A formation is a Wave made
 * from one pace per column, and its outline comes from how the counts and intervals differ between
 * columns. The helpers build a new Wave at each call, and the level hands it to a cue, which may
 * repeat it on several ticks. Streams before and after the march keep the floor busy.
 */
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// Both columns get the same pace, so they stay level with each other at x 95 and 220.
Wave outriders(const BugKind& kind, Pace pace) {
    return columns(kind, {{95, pace}, {220, pace}});
}

// Paces are listed from the sides inwards. From first bug to last the middle spans three gaps of
// 350ms, 1050ms, and each side one gap of 600ms, so the middle runs deeper.
Wave vanguard() {
    const Pace side{.count = 2, .speed = high, .every = 600ms};
    const Pace middle{.count = 4, .speed = high, .every = 350ms};
    return mirroredColumns(ironBug, {side, middle});
}

// The columns span 800ms, 1800ms and 2450ms from first bug to last, the last being seven gaps of
// 350ms, so depth grows towards the middle.
Wave deepWedge() {
    return mirroredColumns(ironBug, {{.count = 2, .speed = high, .every = 800ms},
                                     {.count = 4, .speed = high, .every = 600ms},
                                     {.count = 8, .speed = high, .every = 350ms}});
}

/// An arrowhead turned round.
Wave horns() {
    // No count is given, so the interval alone tells the columns apart. It grows from 350ms to
    // 800ms, the reverse of the order in deepWedge.
    return mirroredColumns(
        ironBug,
        {{.speed = 80ms, .every = 350ms}, {.speed = 80ms, .every = 600ms}, {.speed = 80ms, .every = 800ms}});
}

}  // namespace

/// The iron bugs march in formation.
void level8_2(Script& level) {
    level.setUp({.room = kitchen, .length = 131});
    level.place({addCutBoard, addTomatoes});

    level.at(1).wave(vanguard());
    level.at(6, 8, 10).stream("5path", {fly}, {.speed = extraHigh, .every = 1s});
    level.during(12, 24).even().stream("5path", {mBugT2}, {.speed = extraHigh, .every = 1s});
    level.at(26).wave(Wave_22(flyT2, mBugT2, high, 5, 1s));
    level.at(30).path(p110, smokeBug, {.count = 2, .speed = high, .every = 3s});
    level.during(40, 48).even().stream("2path", {mBug}, {.count = 2, .speed = extraHigh, .every = 1s});
    level.at(40, 45).stream("LinearPath", {motherBug}, {.count = 2, .speed = high, .every = 3s});

    level.at(54).wave(deepWedge());
    level.at(56).wave(outriders(ironBug, {.speed = high, .every = 800ms}));
    level.at(63, 66, 69).wave(arrowhead(ironBug, 80ms));
    level.at(72, 75).wave(horns());
    level.at(78).wave(arrowhead(ironBug, 80ms, 6));
    level.at(85).wave(phalanx(ironBug));
    level.at(94).wave(outriders(smokeBug, {.speed = 140ms, .every = 1ms}));
    level.at(96).wave(arrowhead(ironBug, extraHigh, 6));
    level.at(99).wave(arrowhead(fly, 80ms, 6));
    // Odd and even ticks share the window, so flies at 105 are followed by iron bugs at 106 in the
    // same formation.
    level.during(105, 115).odd().wave(arrowhead(fly, 80ms));
    level.during(105, 115).even().wave(arrowhead(ironBug, 80ms));

    level.during(118, 128).even().stream("2path", {mBugT2}, {.count = 2, .speed = extraHigh, .every = 1s});
    level.at(120, 125).stream("LinearPath", {motherBug}, {.count = 2, .speed = high, .every = 3s});
    level.at(120).path(p110, smokeBug, {.speed = high, .every = 1ms});
    level.at(129).checkIfWon(1s);
}

}  // namespace zandor
