/*
 * Schedules a kitchen level of 104 ticks whose bugs start at varying places and change speed on
 * the way down. across() gives a range of starting points and bolt() a pace in two parts; both are
 * combined in twoSpeedLine cues, often two or more on the same ticks. Ordinary streams and one
 * flight of flies fill the gaps between them.
 */
#include "levels/stage2/flights.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// The x is a range and the y is fixed at -1, just above the top edge.
constexpr Spot across(int left, int right) {
    return {between(left, right), -1};
}

// Being constexpr, this holds the range from 30 to 290 itself and not a number drawn from it, so
// one constant can serve many bugs with different starts.
constexpr Spot anywhere = across(30, 290);

/// At a steady trot down to some height, and from there flat out.
constexpr TwoSpeedPace bolt(Duration then, Number fromY, Duration after) {
    // then is the speed that takes over at height fromY, and after fills every. The first and last
    // parameters are both durations, so swapping them would still compile.
    return {.speed = high, .then = then, .fromY = fromY, .every = after};
}

constexpr TwoSpeedPace boltAtOnce = bolt(70ms, between(100, 150), 1ms);
// Differs from boltAtOnce in the last value alone, 500ms against 1ms. Used on the same ticks, the
// two keep their lines about half a second apart.
constexpr TwoSpeedPace boltOffBeat = bolt(70ms, between(100, 150), 500ms);

}  // namespace

/// Bugs that bolt, and no telling where they start or when they will.
void level19_2(Script& level) {
    level.setUp({.room = kitchen, .length = 104});
    level.place({addCutBoard});

    level.during(1, 20).stream("5path", {fly}, {.speed = {extraHigh, 200ms}, .every = 1s});
    level.during(5, 20).every(5).stream("LinearPath", {ironBug}, {.speed = 60ms, .every = 1ms});
    level.at(15, 18).path(p73, robotBug, {.speed = 70ms, .every = 10ms});

    level.during(23, 27).twoSpeedLine(anywhere, lBugT1, bolt(50ms, between(100, 400), 1ms));
    level.during(23, 27).twoSpeedLine(anywhere, lBugT1, bolt(50ms, between(100, 400), 500ms));
    level.during(28, 32).twoSpeedLine(anywhere, invisibleBug, bolt(50ms, between(100, 200), 1ms));
    level.at(30).stream("2path", {fly}, {.speed = slow, .every = 1s});
    level.during(34, 45).twoSpeedLine(anywhere, motherBug, boltOffBeat);
    level.during(30, 45).every(5).stream("LinearPath", {smokeBug}, {.speed = high, .every = 1ms});

    level.during(48, 60).twoSpeedLine(anywhere, mBug, boltAtOnce);
    level.during(48, 60).twoSpeedLine(anywhere, mBugT2, boltOffBeat);
    // Three lanes that do not overlap: 30 to 100, 110 to 200 and 201 to 290. The outer two bolt
    // early, at a y of 50 to 90, the middle one later, between 120 and 200.
    level.during(61, 74).twoSpeedLine(across(30, 100), lBugT1, bolt(50ms, between(50, 90), 1ms));
    level.during(61, 74).twoSpeedLine(across(110, 200), mBugT2, bolt(70ms, between(120, 200), 500ms));
    level.during(61, 74).twoSpeedLine(across(201, 290), mBug, bolt(50ms, between(50, 90), 1ms));
    level.during(66, 74).stream("2path", {fly}, {.speed = slow, .every = 1s});
    level.during(76, 80).stream("LinearPath", {ironBug}, {.speed = extraHigh, .every = 1ms});

    // Four cans a tick, two on each side. The left ranges end at 150 and the right ones begin at
    // 180, so no can starts in the strip between.
    level.during(83, 100).twoSpeedLine(across(30, 150), sardeen, boltOffBeat);
    level.during(83, 100).twoSpeedLine(across(30, 130), sardeen, boltAtOnce);
    level.during(83, 100).twoSpeedLine(across(180, 290), sardeen, boltOffBeat);
    level.during(83, 100).twoSpeedLine(across(190, 290), sardeen, boltAtOnce);
    level.at(95).route(ladderLast.wait(hover), fly, {.count = 5, .every = 1s});
    level.at(101).checkIfWon(1s);
}

}  // namespace zandor
