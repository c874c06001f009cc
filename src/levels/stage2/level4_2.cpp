/*
 * Carries shared beginnings on to a cover at 148, 230 and cues the results around windows of
 * streams. The routes are namespace constants initialised from top to bottom, so the include that
 * defines their beginnings has to stand above them. The level places the cover, then uses routes
 * in an opening up to tick 29, a short burst at 82 and a close from 142, with overlapping streams
 * in between. The cover's position is repeated as plain numbers in the routes, so moving it means
 * changing both.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

const Route downToTheCover = boardThenDown.via({{148, 230}, {73, 312}}, 1s).to(159, 485);
// The last stop has no wait, so each wait is written with its own stop instead of once after the
// list.
const Route leapToTheCover = boardThenDown.via({{148, 230, 1s, 0.5}, {40, 312, 1s}, {159, 485}});
const Route brushTheCover = boardThenDart.via({{148, 230, 0.1s}, {40, 400, 1s}, {159, 485}});
const Route coverThenLeftWall = swerveToTheMiddle.via({{10, 277}, {40, 362}}, 1s).to(78, 485);
const Route pastAllThreeCovers = tomatoesThenBoard(0.3).to(148, 230).wait(2s).to(157, 485, 0.2);

// Visits the stops of coverThenLeftWall, but is written out from the start because that beginning
// already fixes a pace of 0.3. The pause at 10, 277 shrinks from 1s to 0.1s; the one at 40, 362
// stays at 1s.
const Route raceToTheLeftWall = from(142, 1)
                                    .pace(0.4)
                                    .via({{122, 73, 0.5s}, {224, 138, 0.2s}, {148, 230, 1s}})
                                    .pace(0.5)
                                    .via({{10, 277, 0.1s}, {40, 362, 1s}, {78, 485}});
const Route raceDownToTheCover = from(142, 1)
                                     .pace(0.5)
                                     .via({{122, 73, 1s}, {124, 138, 0.1s, 0.3}})
                                     .via({{173, 196}, {148, 230}, {40, 312}}, 1s)
                                     .to(159, 485);
// Has the stops and waits of hookAndLeft, with 0.5 given for the first and the third.
const Route racingHook =
    from(0, 176).pace(0.3).via({{209, 125, 0.5s, 0.5}, {85, 210, 0.5s}, {148, 230, 0.5s, 0.5}, {90, 485}});

const Route dashAndLeft = dashPastTheBoard.via({{148, 230}, {100, 277}, {150, 362}}, 1s).to(78, 485);
const Route dashAndDoubleBack = dashPastTheBoard.via({{138, 240}, {199, 299}, {250, 362}}, 1s).to(78, 485);
const Route dashAndRight = dashPastTheBoard.via({{148, 230}, {170, 277}, {150, 362}}, 1s).to(300, 485);
// Leaves the cover out: its stop at 148, 320 lies ninety below 148, 230.
const Route dashInTheOpen = dashPastTheBoard.via({{148, 320}, {50, 277}, {90, 332}}, 1s).to(18, 485);
// Goes under the cover three times, coming from 173, 196 each time, twice for 1s and finally for
// 0.5s. The pauses add up to 7.8s: seven of 1s, then 0.5s and 0.3s.
const Route inAndOutOfTheCover =
    from(142, 1)
        .pace(0.5)
        .via({{122, 73}, {124, 138}, {173, 196}, {148, 230}, {173, 196}, {148, 230}, {173, 196}}, 1s)
        .via({{148, 230, 0.5s}, {40, 400, 0.3s}, {159, 485}});
const Route hookAndRight = hookToTheMiddle.to(200, 485);
const Route doubleHook = hookToTheMiddle.to(250, 300).wait(0.5s).to(120, 485);

}  // namespace

/// A cover stands in the middle of the floor, and nearly every route stops under it.
void level4_2(Script& level) {
    level.setUp({.room = kitchen, .length = 161});
    level.place({addCutBoard});
    level.place(addObject, {148, 230});
    level.place({addTomatoes});

    level.at(1).routes({zigzagThroughTheMiddle, downToTheCover, hookAndLeft}, lBugT1, trio);
    level.at(10).route(coverThenLeftWall, lBugT1, couple);
    level.at(10).route(leapToTheCover, mBug, single);
    level.at(10).route(hookAndLeft, lBugT2, single);
    level.at(16).route(dashAndLeft, lBugT1, couple);
    level.at(16).route(brushTheCover, mBug, single);
    level.at(22).wave(Wave_22(lBugT1, lBugT2, high, 2, 1s));
    level.at(25).wave(Wave_22(flyT2, fly, 70ms, 2, 800ms));
    level.at(29).route(pastAllThreeCovers, lBugT1, trio);
    level.at(29).route(wideZigzag, lBugT1, {.count = 3, .every = 3s});

    // This window and the three after it run in steps of two, three, five and five. They all meet
    // at tick 60, the heaviest moment of this stretch.
    level.during(42, 80).even().stream("3path", {lBugT1, lBugT2}, {.speed = extraHigh, .every = 1s});
    level.during(42, 78).every(3).stream("LinearPath", {mBugT2}, {.speed = 70ms, .every = 1s});
    level.during(45, 80).every(5).stream("LinearPath", {smokeBug}, {.speed = high, .every = 1s});
    level.during(45, 80).every(5).path(p97, toyBug, {.speed = 70ms, .every = 1s});

    level.at(82).route(raceToTheLeftWall, lBugT1, {.count = 4, .every = 2s});
    level.at(82).route(raceDownToTheCover, toyBug, couple);
    level.at(82).route(racingHook, lBugT1, trio);

    level.during(93, 138).every(3).stream("3path", {mBug, mBugT2}, {.speed = extraHigh, .every = 1s});
    // Both streams hang on one cue, so the two kinds come together at 98, 105, 112 and so on.
    level.during(98, 140)
        .every(7)
        .stream("1path", {smokeBug}, {.speed = extraHigh, .every = 1s})
        .stream("LinearPath", {motherBug2Childs}, {.count = 2, .speed = extraHigh, .every = 1500ms});
    level.during(122, 140).even().stream("2path", {fly}, {.speed = slow, .every = 1s});

    level.at(142).routes({dashAndDoubleBack, dashAndRight, dashInTheOpen}, lBugT1, single);
    level.at(142).route(inAndOutOfTheCover, toyBug, {.count = 2, .every = 3500ms});
    level.at(149).routes({hookAndLeft, hookAndRight, doubleHook}, lBugT1, single);
    level.at(159).checkIfWon(1s);
}

}  // namespace zandor
