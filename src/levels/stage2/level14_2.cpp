#include "levels/stage2/flights.h"
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// A builder rather than a constant, since the level sends two kinds along it with different last
// legs: 0.3 for the iron bug at 1 and 0.1 for the toy bug at 35. The way in stays at 0.5.
Route acrossTheNest(double lastSpeed) {
    return from(1, 257).to(101, 341, 0.5).wait(2s).to(266, 500, lastSpeed);
}

// Shares its tick and its stop at (105, 329) with topToTheNest. The waits of 4s here and 1s there
// let the two bugs leave one after the other.
const Route rightEdgeToTheNest = from(318, 158).to(105, 329, 0.4).wait(4s).to(102, 504, 0.3);
const Route topToTheNest = from(150, 5).to(105, 329, 0.4).wait(1s).to(242, 505, 0.3);
// pace() holds for the legs after it, and the last argument of via() is the pause at each of its
// points. x stays at 178 or more here and at 153 or less in raceDownTheLeft, so both can be sent
// at once without their paths crossing.
const Route raceDownTheRight = from(276, 2)
                                   .pace(0.4)
                                   .to(180, 64)
                                   .via({{284, 133}, {178, 180}, {272, 249}, {180, 308}}, 0.1s)
                                   .pace(0.3)
                                   .via({{277, 356}, {180, 388}, {260, 434}}, 0.1s)
                                   .to(261, 501);
const Route raceDownTheLeft = from(153, 4)
                                  .pace(0.4)
                                  .via({{77, 94}, {32, 200}, {146, 236}, {20, 288}}, 0.1s)
                                  .pace(0.3)
                                  .via({{105, 329}, {25, 413}, {100, 437}}, 0.1s)
                                  .to(100, 500);
// Grows out of a shared route, which must be initialised before this constant is.
const Route forkRight = tomatoesToTheFork.to(228, 386).wait(0.1s).to(228, 496);

const Route ladderSecond = figures(takeOff(30, -23), {lowKnot, ladder, middleKnot, grandTour}).to(172, 500);
const Route sweepAndEight = lazySweep.via(figureOfEight, hover).to(172, 500);
const Route skimTheBottom =
    takeOff(100, -22)
        .via({{81, 276}, {22, 397}, {144, 365}, {174, 422}, {246, 310}, {289, 410}, {29, 329}}, hover)
        .to(93, 497);
const Route starFromTheRight = from(317, 166)
                                   .pace(dartingSpeed)
                                   .via({{174, 237}, {264, 310}, {69, 306}, {86, 166}, {192, 393}}, hover)
                                   .to(92, 497);
// The order of the points makes the figure: they run once round (105, 329), right, below, left and
// above, then swing wide and drop away. With a hover at each of the 23 points this is a long
// flight.
const Route spiralRoundTheNest =
    from(0, 222)
        .pace(dartingSpeed)
        .via({{114, 198}, {132, 309}, {162, 301}, {185, 297}, {197, 312}, {194, 344}, {172, 365}, {134, 374},
              {98, 374},  {56, 358},  {26, 328},  {33, 282},  {69, 254},  {110, 237}, {148, 229}, {178, 210},
              {209, 226}, {216, 277}, {216, 305}, {228, 362}, {224, 390}, {170, 422}, {133, 441}},
             hover)
        .to(174, 497);
const Route crookedBowTie =
    takeOff(2, -21).via({{146, 109}, {244, 384}, {246, 200}, {272, 113}, {24, 273}}, hover).to(21, 490);
const Route leftThenRight = circleOnTheRight(takeOff(141, -22).via(downTheLeft, hover)).to(169, 502);

}  // namespace

/// The pie has become a nest, which hatches when a bug reaches it. Invisible bugs, then darting flies.
void level14_2(Script& level) {
    // The last cue stands at 172, one tick inside this length. Anything added at the end needs
    // both numbers moved.
    level.setUp({.room = kitchen, .length = 173});
    level.place({addCutBoard, addTomatoes});
    level.atStart().nest(nestPlace, {.children = 1});

    level.at(1).route(acrossTheNest(0.3), ironBug, {.every = 1ms});
    level.at(4).route(rightEdgeToTheNest, mBug, {.every = 1ms});
    level.at(4).route(topToTheNest, lBugT1, {.every = 1s});
    level.at(4).route(leftEdgeToTheNest, lBugT2, single);

    // Five bugs two seconds apart have four gaps, so the last sets out 8s after the first.
    level.at(9).routes({slalomDownTheRight(1s), slalomDownTheLeft(1s)}, invisibleBug,
                       {.count = 5, .every = 2s});
    level.at(24).routes({tomatoesToTheNest, boardToTheNest}, invisibleBug, {.count = 5, .every = 2s});
    level.at(26).route(plungeOnTheRight(0.3), invisibleBug, {.count = 5, .every = 2s});
    level.at(35).route(plungeOnTheRight(0.1), toyBug, couple);
    level.at(35).route(acrossTheNest(0.1), toyBug, {.every = 1ms});
    level.at(35).routes({raceDownTheRight, raceDownTheLeft}, invisibleBug, {.count = 4, .every = 2s});
    level.during(48, 64).even().stream("3path", {invisibleBug}, {.speed = high, .every = 1s});
    level.during(50, 65).every(5).stream("LinearPath", {smokeBug}, {.speed = high, .every = 1ms});

    // These flights overlap on purpose of their numbers: five flies from 67 set out until 71,
    // while the next route already starts at 70.
    level.at(67).route(ladderFirst, fly, {.count = 5, .every = 1s});
    level.at(70).route(ladderSecond, fly, {.count = 5, .every = 1s});
    level.at(73).route(sweepAndEight, fly, {.count = 5, .every = 1s});
    level.at(76).route(bowTie, fly, {.count = 3, .every = 1s});
    level.at(79).route(rightThenLeft(), fly, {.count = 5, .every = 1s});
    level.at(82).route(skimTheBottom, fly, {.count = 3, .every = 1s});
    level.at(88).routes({starFromTheRight, spiralRoundTheNest}, fly, {.count = 3, .every = 1s});
    level.at(95).route(crookedBowTie, fly, {.count = 3, .every = 1s});
    level.at(99).route(leftThenRight, fly, {.count = 5, .every = 1s});

    // One cue is shared by three streams. turn(1, 3), turn(2, 3) and turn(3, 3) deal its even
    // ticks out in rotation, so the kinds alternate instead of coming together.
    const Cue armoured = level.during(110, 160).even();
    armoured.turn(1, 3).stream("3path", {ironBug}, {.speed = high, .every = 2s});
    armoured.turn(2, 3).stream("3path", {mBugT2}, {.speed = extraHigh, .every = 2s});
    armoured.turn(3, 3).stream("3path", {mBug}, {.speed = extraHigh, .every = 2s});

    level.during(162, 171).turn(1, 3).route(forkRight, lBugT1, {.every = 1ms});
    level.during(162, 171).turn(2, 3).route(forkLeft, lBugT2, {.every = 1ms});
    level.during(162, 171).turn(3, 3).route(forkMiddle, mBug, {.every = 1ms});
    level.at(172).checkIfWon(1s);
}

}  // namespace zandor
