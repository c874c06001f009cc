/*
 * Builds two quicker versions of shared routes, then writes one kitchen level into the Script it
 * is given. The room and its objects are set first; after that each cue names its ticks and
 * releases bugs along a route, a path or a stream. Cues overlap freely, so what comes at one tick
 * is the sum of several statements.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// Stops where pastBothCovers does and rests the same second, but with 0.4 and 0.5 in place of 0.3.
const Route racePastBothCovers = tomatoesThenBoard(0.4).to(214, 238, 0.5).wait(1s).to(157, 485);
const Route racingZigzag = sweepAcrossTheTop(0.4).to(73, 320, 0.5).wait(0.6s).to(118, 485);

}  // namespace

/// The tomatoes give a second place to hide, and four kinds take turns in a long finale.
void level3_2(Script& level) {
    level.setUp({.room = kitchen, .length = 182});
    level.place({addCutBoard, addTomatoes});

    level.at(1).route(pastBothCovers, lBugT1, trio);
    level.at(1).route(wideZigzag, lBugT1, {.count = 3, .every = 3s});
    level.at(3, 7, 12).stream("3path", {fly}, {.speed = high, .every = 1s});
    level.during(16, 30).even().stream("3path", {lBugT1, lBugT2}, {.speed = high, .every = 1s});
    level.at(19).path(p97, smokeBug, {.count = 2, .speed = high, .every = 2s});
    level.at(21).path(p97, toyBug, {.count = 2, .speed = slow, .every = 2s});
    level.at(31).routes({racePastBothCovers, racingZigzag}, lBugT1, {.count = 2, .every = 1s});
    level.during(32, 34).stream("3path", {fly}, {.speed = high, .every = 1s});

    level.during(36, 48).every(3).stream("2path", {mBugT2}, {.speed = slow, .every = 2s});
    level.during(50, 80).stream("2path", {mBugT2}, {.speed = extraHigh, .every = 2s});
    level.during(50, 80).every(5).stream("2path", {fly}, {.speed = slow, .every = 2s});
    Cue mothers = level.during(84, 99).every(3);
    mothers.stream("2path", {motherBug2Childs}, {.speed = high, .every = 2s});
    // Leaves out the mothers' ticks: 84 and 87 bring motherBug2Childs, while 82, 83, 85 and 86
    // bring mBugT2.
    level.during(82, 100).except(mothers).stream("2path", {mBugT2}, {.speed = extraHigh, .every = 2s});

    // Four turns over the even ticks bring each kind back every eight ticks.
    const Cue finale = level.during(104, 180).even();
    finale.turn(1, 4).stream("3path", {motherBug2Childs}, {.speed = high, .every = 2s});
    finale.turn(2, 4).stream("3path", {mBugT2}, {.speed = extraHigh, .every = 2s});
    finale.turn(3, 4).stream("3path", {mBug}, {.speed = extraHigh, .every = 2s});
    finale.turn(4, 4).stream("3path", {fly}, {.speed = extraHigh, .every = 2s});
    // Ticks 105 and 111 fall between the even ticks of the finale, 108 and 114 land on them.
    level.during(105, 180).every(3).stream("LinearPath", {toyBug}, {.speed = 80ms, .every = 2s});
    level.at(181).checkIfWon(1s);
}

}  // namespace zandor
