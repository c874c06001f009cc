/*
 * Schedules a kitchen level of 163 ticks built round a full nest. Its first part mixes streams,
 * waves and feints; from 100 on, children pour out of the nest along routes whose points are
 * ranges instead of fixed numbers. The feints are gathered in one helper that is called twice, and
 * the routes of the children are handed over as one list, whose repeated entries set how the paths
 * are shared out.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// Adds to a shared opening move: 1.8s more in hiding, a dash to the nest, 2s there, then out at
// the bottom.
const Route feintToTheNest = peepFromTheCorner.wait(1.8s).to(93, 341).wait(2s).to(144, 500);

// Out of the nest; every child finds its own way.

const Route spillLeft = from(90, 330).to(between(10, 110), 490, 0.03);
// The landing ranges of the three spills meet without overlapping: 10 to 110, 111 to 210 and 211
// to 350. Widen one and its neighbour has to shrink.
const Route spillMiddle = from(100, 330).to(between(111, 210), 490, 0.03);
const Route spillRight = from(110, 330).to(between(211, 350), 490, 0.03);
const Route bendRight = from(110, 330).pace(0.03).via(
    {{170, between(290, 370)}, {250, between(330, 380)}, {between(240, 340), 490}});
const Route bendLeft = from(90, 310).pace(0.03).to(between(30, 45), 348).to(between(15, 80), 490);
// y grows downwards, so from 330 this path climbs to between 228 and 306, passes over at about 256
// and then falls to 490.
const Route archRight = from(110, 330)
                            .pace(0.04)
                            .via({{between(114, 160), between(228, 306)}, {184, between(220, 261)}})
                            .via({{between(213, 221), between(230, 257)}, {236, 256}})
                            .via({{between(208, 265), 490}, {between(240, 340), 490}});
const Route archLeft = from(110, 330)
                           .pace(0.04)
                           .via({{between(37, 74), between(258, 296)}, {38, 258}, {21, 258}, {14, 272}})
                           .via({{between(20, 40), 334}, {between(20, 77), 490}});

// Four routes start on the same tick. The kind of bug that goes for the nest is the one thing that
// varies: iron at 32, a robot at 71.
void feints(Cue tick, const BugKind& forTheNest) {
    tick.route(feintFromTheTomatoes, ironBug, {.every = 1s});
    tick.route(feintFromTheTop, mBug, single);
    tick.route(feintToTheNest, forTheNest, single);
    tick.route(lurkAndCross, mBug, single);
}

}  // namespace

/// The nest is full to bursting, and in the last minute it bursts.
void level16_2(Script& level) {
    level.setUp({.room = kitchen, .length = 163});
    level.place({addCutBoard, addTomatoes});
    level.atStart().nest(nestPlace, {.children = 1, .full = true});

    level.during(3, 18).every(3).stream("3path", {invisibleBug}, {.speed = {extraHigh, 200ms}, .every = 1s});
    level.at(7, 14).path(p97, smokeBug, {.speed = high, .every = 1ms});
    level.at(7, 14).stream("2path", {toyBug}, {.speed = extraHigh, .every = 1s});
    // from() lets the wave unfold over the ticks that follow, in contrast to the at() used for
    // Wave_42 below.
    level.from(25).wave(Wave_45(ironBug, flyT2, flyT2));
    feints(level.at(32), ironBug);
    level.at(43).wave(Wave_42(ironBug, flyT2, ironBug));  // Its first part alone.

    level.during(54, 70).even().stream("4path", {motherBug}, {.speed = extraHigh, .every = 1s});
    level.during(55, 70).every(5).stream("LinearPath", {smokeBug}, {.speed = {130ms, high}, .every = 1ms});
    feints(level.at(71), robotBug);
    level.at(82).wave(Wave_16(mBugT2));
    level.from(93).wave(Wave_25(invisibleBug, fly, lBugT1));

    // Ten entries for seven routes: spillMiddle, archRight and archLeft are listed twice and so
    // get double the share of the others. The last children come before the check at 161.
    level.during(100, 160).routes({spillLeft, spillMiddle, spillMiddle, spillRight, bendRight, bendLeft,
                                   archRight, archRight, archLeft, archLeft},
                                  childBug, {.every = 1ms});
    level.during(152, 160).even().stream("2path", {fly}, {.speed = slow, .every = 1s});
    level.at(161).checkIfWon(1s);
}

}  // namespace zandor
