/*
 * Schedules a short kitchen level of 90 ticks without a nest. Three blocks of paired streams come
 * first, then fly formations on shared flight paths, and one can just before the check for a win.
 * The single local route strings ready-made figures together.
 */
#include "levels/stage2/flights.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// figures() takes the opening route and a list of point lists. The middle one has no name and is
// written out in place, five points that lead from the sweep into the eight.
const Route sweepLoopAndEight =
    figures(lazySweep, {{{124, 177}, {262, 129}, {82, 202}, {118, 241}, {100, 353}}, figureOfEight})
        .to(172, 500);

}  // namespace

/// Short: flies over every stream, then five flights of them at once, and a first can.
void level17_2(Script& level) {
    level.setUp({.room = kitchen, .length = 90});
    level.place({addCutBoard, addTomatoes});

    // This stream and the next use the same even ticks, so ladybirds and flies arrive together.
    // The two blocks below are paired in the same way.
    level.during(2, 20).even().stream("2path", {lBugT1, lBugT2}, {.speed = high, .every = 1s});
    level.during(2, 20).even().stream("2path", {flyT2}, {.speed = {extraHigh, 200ms}, .every = 1s});
    level.during(24, 42).every(3).stream("2path", {mBug, mBugT2}, {.speed = extraHigh, .every = 1s});
    level.during(24, 42).every(3).stream("2path", {flyT2}, {.speed = high, .every = 1s});
    level.during(45, 63).every(3).stream("3path", {ironBug}, {.speed = {extraHigh, 200ms}, .every = 1s});
    level.during(45, 63).every(3).stream("2path", {fly}, {.speed = {extraHigh, 200ms}, .every = 1s});

    // wait() returns a longer route and leaves the shared constant as it was, so other levels
    // still fly it without this extra hover at the end.
    level.at(67).route(ladderFirst.wait(hover), fly, {.count = 5, .every = 1s});
    level.at(70).route(ladderLast.wait(hover), fly, {.count = 5, .every = 1s});
    level.at(73).route(sweepLoopAndEight.wait(hover), fly, {.count = 5, .every = 1s});
    level.at(76, 79).stream("2path", {lBugT1}, {.speed = high, .every = 1ms});
    level.at(76).route(bowTie.wait(hover), fly, {.count = 3, .every = 1s});
    level.at(79).route(rightThenLeft(2).wait(hover), fly, {.count = 5, .every = 1s});

    // The can sets out one tick before the check at 88, which itself lies two ticks inside the
    // length of 90.
    level.at(87).line({145, -5}, sardeen, {.speed = slow, .every = 1ms});
    level.at(88).checkIfWon(1s);
}

}  // namespace zandor
