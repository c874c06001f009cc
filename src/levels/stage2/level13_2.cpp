/*
 * Defines a large set of routes and sends small groups of bugs along them through a level. Many
 * routes rest near (100, 260), where the level puts the pie, and others follow covers that
 * carriers drop on the floor partway through, so the coordinates of the pie, the covers and the
 * stops depend on one another. Shared beginnings are kept as routes or functions and finished in
 * different ways, and the level decides who walks, when and how many.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

/// Most of this level is walked at one pace.
Route enter(double x, double y) {
    return from(x, y).pace(0.3);
}

// While the pie is the only cover on the floor.

const Route rightThenPie = underTheBoard.via({{224, 138, 0.1s}, {88, 249, 1s}, {73, 362, 1s}, {78, 485}});
const Route boardThenPie = underTheBoard.via({{173, 196}, {88, 249}}, 1s).to(159, 485);
const Route tomatoesThenPie = enter(0, 176).via({{281, 37}, {88, 249}, {148, 230}}, 0.5s).to(90, 485);
const Route pastAllThreeCovers = enter(142, 1).via(
    {{122, 73, 0.5s}, {281, 37, 0.2s}, {88, 249, 1s}, {224, 364, 0.1s}, {40, 362, 0.5s}, {78, 485}});
const Route dashThenPie =
    dashPastTheBoard.via({{148, 230, 0.5s}, {100, 277, 0.5s}, {150, 362, 0.1s}, {78, 485}});
const Route cutAcrossThePie =
    enter(142, 1).via({{122, 73, 0.1s}, {124, 138, 0.5s}, {173, 196, 0.1s}, {40, 400, 1s}, {159, 485}});
const Route scribbleOnTheRight =
    tomatoesThenBoard(0.5)
        .via({{248, 205, 0.1s, 0.3}})
        .via({{150, 305}, {244, 297}, {284, 257}, {217, 246}, {290, 184}, {282, 316}, {188, 280}}, 0.1s)
        .to(157, 485);
const Route sweepThenPie = sweepAcrossTheTop(0.3).to(82, 248).wait(1s).to(118, 485);
const Route scoutTheTrail = enter(312, 1)
                                .wait(1s)
                                .via({{280, 30, 0.5s}})
                                .via({{101, 152}, {98, 258}, {128, 325}, {142, 364}}, 0.1s)
                                .via({{160, 401}, {178, 448}}, 1s)
                                .to(178, 502);

// Holds the beginning and the end that the two routes below share; only the turns between differ.
// The pace of 0.5 lasts until the final leg, which names 0.3 for itself.
Route upAndDown(const std::vector<Point>& turns) {
    return from(142, 1)
        .pace(0.5)
        .to(122, 73)
        .wait(1s)
        .via(turns, 0.1s)
        .to(40, 312)
        .wait(1s)
        .to(159, 485, 0.3);
}

const Route yoYo = upAndDown({{100, 364}, {124, 138}, {173, 196}, {100, 364}});
// Two side steps to (148, 230) are all that sets it apart from yoYo: six turns against four.
const Route crookedYoYo = upAndDown({{100, 364}, {148, 230}, {124, 138}, {173, 196}, {100, 364}, {148, 230}});

// The carriers lay a trail of covers from the board, past the pie, to the bottom edge.

const Route coverAboveThePie = from(-3, 210).pace(0.1).to(90, 157).drop().to(50, 485);
// The drop comes in the middle: the cover stays at (145, 340), and the later points only lead the
// carrier out.
const Route coverBelowThePie =
    from(-5, 340).pace(0.1).to(145, 340).drop().via({{212, 332}, {270, 352}, {297, 402}, {268, 493}});
const Route coverBottomLeft = from(4, 395).pace(0.1).to(118, 395).drop().to(160, 485);
// Walks about 182 at pace 0.05, where coverBelowThePie walks 150 at 0.1, so though the four
// carriers start together this cover is the last one down.
const Route coverBottomRight = from(365, 400).reverse().to(183, 408, 0.05).drop().to(230, 485, 0.1);

const Route hurryDownTheTrail = enter(72, -23).via(
    {{74, 89, 1s}, {98, 178, 1s}, {101, 248, 1s}, {168, 409, 0.1s}, {170, 445, 1s}, {165, 496}});
// Eight rests of 1s, one at the edge and seven on the way, so each bug stands still for 8s in all.
const Route stepDownTheTrail =
    enter(1, 2)
        .wait(1s)
        .via({{74, 94}, {98, 154}, {104, 248}, {132, 324}, {141, 364}, {165, 409}, {165, 446}}, 1s)
        .to(168, 497);
const Route dawdleDownTheTrail = enter(42, 1)
                                     .via({{73, 86, 1s}, {94, 152, 1s}, {101, 256, 6s}})
                                     .via({{133, 329}, {164, 409}, {170, 448}}, 1s)
                                     .to(177, 496);
const Route crossTheTrail =
    enter(316, 0).via({{289, 42, 0.2s}, {101, 260, 0.1s}, {28, 376, 1s}, {136, 373, 1s}, {70, 500}});

// One straight walk in, one rest, one straight walk out. start is taken apart because enter wants
// two numbers, so only its x and y count.
Route feast(Point start, Point underThePie, Duration time, Point exit) {
    return enter(start.x, start.y).to(underThePie).wait(time).to(exit);
}

// The stem of the two routes below, begun at 0.1, a third of the pace that enter sets.
const Route prowlPastTheTomatoes =
    from(162, 2).pace(0.1).via({{277, 42, 1s}, {198, 130, 1s, 0.2}, {218, 174, 1s}});
const Route prowlToThePie = prowlPastTheTomatoes.via({{98, 264, 1s}, {176, 445, 1s, 0.2}, {202, 502}});
const Route prowlDownTheRight = prowlPastTheTomatoes.to(300, 502);
const Route prowlFromTheBoard = enter(144, -19)
                                    .via({{145, 26, 2s, 0.1}, {121, 65, 0.1s, 0.1}})
                                    .via({{74, 92, 0.1s}, {106, 282, 3s}, {170, 444, 1s}, {172, 488}});
const Route amblePastThePie = from(316, 200).pace(0.1).to(108, 261).wait(0.2s).to(84, 504);
const Route crawlPastThePie = from(25, 0)
                                  .pace(0.1)
                                  .via({{69, 77, 2s}, {212, 141, 0.5s}, {185, 188, 0.5s}})
                                  .via({{100, 258, 2s, 0.05}, {150, 441, 0.1s, 0.05}, {152, 492}});
const Route stitchDownTheRight = from(193, 4)
                                     .pace(0.5)
                                     .via({{149, 153}, {165, 230}, {257, 253}, {173, 297}, {274, 322}}, 0.1s)
                                     .via({{194, 358}, {273, 389}, {214, 408}, {281, 434}}, 0.1s)
                                     .via({{214, 442, 0.5s}})
                                     .to(212, 498, 0.3);
const Route pieFromTheLeft = enter(1, 166).via({{100, 253, 5s}, {137, 368, 0.1s}, {70, 497}});
const Route pieFromTheRight =
    enter(317, 106).via({{94, 162, 0.1s}, {106, 256, 5s}, {141, 360, 0.1s}, {285, 490}});
const Route diagonal = enter(316, 5).via({{266, 133, 0.1s}, {225, 208, 0.5s}, {65, 364, 1s}, {120, 500}});
const Route roundTheRoom = enter(1, 168)
                               .via({{98, 250, 0.1s}, {98, 153, 1s}, {125, 69, 1s}})
                               .via({{224, 64}, {282, 190}, {260, 313}, {168, 409}, {94, 437}}, 0.1s)
                               .to(78, 496);
const Route zigzagBelowThePie =
    enter(200, 5).via({{166, 157}, {18, 318}, {208, 332}, {52, 410}}, 0.1s).via({{236, 409, 1s}, {177, 498}});
const Route pieThenRightSide = enter(313, 1).via(
    {{97, 153, 1s, 0.5}, {105, 250, 3s, 0.5}, {237, 253, 0.1s}, {280, 302, 0.1s}, {269, 498}});

// Stem for the two routes below, which the level sends on alternate ticks, so the bugs look alike
// until they leave (25, 117).
const Route toTheLeftWall = enter(30, 4).via({{65, 94}, {25, 117}}, 1s);
const Route leftWallThenTrail = toTheLeftWall.via({{29, 345}, {160, 413}}, 0.5s).to(157, 492);
const Route leftWallAllTheWay = toTheLeftWall.to(29, 345, 0.4).wait(0.5s).to(25, 493);
const Route forkRight = tomatoesToTheFork.to(228, 386).wait(1s).to(228, 496);

}  // namespace

/// An apple pie, and every bug in the kitchen has its own way to it.
void level13_2(Script& level) {
    level.setUp({.room = kitchen, .length = 190});
    level.place({addCutBoard, addTomatoes});
    level.place(addApplePie, {100, 260});

    level.at(1).routes({rightThenPie, boardThenPie}, lBugT1, trio);
    level.at(1).route(tomatoesThenPie, lBugT2, trio);
    level.at(10).routes({pastAllThreeCovers, crookedYoYo, hookAndLeft}, mBug, couple);
    level.at(17).route(dashThenPie, lBugT1, couple);
    level.at(17).route(cutAcrossThePie, mBug, single);
    level.at(23).wave(Wave_22(lBugT1, lBugT2, high, 2, 1s));
    level.at(25).wave(Wave_22(flyT2, fly, 70ms, 2, 800ms));
    level.at(32).route(scribbleOnTheRight, lBugT2, trio);
    level.at(32).route(yoYo, lBugT1, trio);
    level.at(36).route(sweepThenPie, ironBug, {.count = 3, .every = 3s});
    level.at(47).route(pastAllThreeCovers, lBugT1, trio);
    level.at(47).route(crookedYoYo, robotBug, single);
    level.at(47).route(hookAndLeft, lBugT1, trio);

    level.during(58, 74).even().stream("3path", {motherBug}, {.speed = extraHigh, .every = 1s});
    level.during(60, 75).every(5).path(p96, smokeBug, {.speed = 130ms, .every = 10ms});

    level.at(78).route(scoutTheTrail, lBugT1, trio);
    level.at(81).routes({coverAboveThePie, coverBelowThePie, coverBottomLeft, coverBottomRight}, toyBug,
                        asCarrier);
    level.at(85).route(hurryDownTheTrail, lBugT2, couple);
    level.at(85).route(crossTheTrail, mBug, single);

    // Ten gather under the pie, and burst out together.
    level.at(95).route(feast({314, 5}, {98, 253}, 14s, {305, 501}), lBugT1, couple);
    // Five routes with two bugs each make the ten. Their resting points differ by a few steps but
    // all lie within 20 of the pie's (100, 260), and 14s from tick 95 reach past 109, so they are
    // still gathered when the robots set out at 102.
    level.at(95).route(feast({5, 5}, {110, 250}, 14s, {28, 498}), lBugT2, couple);
    level.at(95).route(feast({160, -17}, {112, 246}, 14s, {164, 505}), mBug, couple);
    level.at(95).route(feast({0, 212}, {84, 256}, 14s, {252, 501}), lBugT1, couple);
    level.at(95).route(feast({316, 200}, {108, 261}, 14s, {84, 504}), ironBug, couple);
    level.at(102).route(prowlToThePie, robotBug, couple);

    level.at(111).route(amblePastThePie, toyBug, couple);
    level.at(111).route(prowlDownTheRight, ironBug, couple);
    level.at(111).route(stepDownTheTrail, lBugT2, couple);
    level.at(111).route(stitchDownTheRight, lBugT1, {.count = 4, .every = 2s});
    level.at(115).route(stepDownTheTrail, ironBug, couple);
    level.at(127).route(pieFromTheLeft, ironBug, {.count = 3, .every = 1s});
    level.at(127).route(pieFromTheRight, mBug, {.count = 3, .every = 1s});
    level.at(127).route(prowlFromTheBoard, robotBug, single);
    level.at(137).route(crawlPastThePie, smokeBug, couple);
    level.at(137).route(diagonal, ironBug, trio);
    level.at(137).route(roundTheRoom, lBugT1, {.count = 5, .every = 2s});
    level.at(137).route(zigzagBelowThePie, mBug, trio);

    level.at(153).route(pieThenRightSide, mBug, trio);
    level.during(154, 158).even().route(leftWallThenTrail, lBugT1, {.every = 1ms});
    // even and odd split one window: 154 and 156 send bugs to the trail, 155 and 157 straight down
    // the wall.
    level.during(154, 158).odd().route(leftWallAllTheWay, lBugT1, {.every = 1ms});
    // Three cues share one window by turns, one branch to each, so that no tick sends bugs down
    // two branches of the fork.
    level.during(162, 171).turn(1, 3).route(forkLeft, lBugT2, {.every = 1ms});
    level.during(162, 171).turn(2, 3).route(forkMiddle, lBugT2, {.every = 1ms});
    level.during(162, 171).turn(3, 3).route(forkRight, lBugT2, {.every = 1ms});

    level.at(177).route(dawdleDownTheTrail, robotBug, {.every = 1ms});
    // Three bugs 900ms apart arrive within 1.8s, and the rest is 2s, so the first is still under
    // the pie when the third comes in: the whole file is there for 0.2s. A shorter rest or a wider
    // spacing would lose that.
    level.at(181).route(feast({1, 173}, {104, 256}, 2s, {80, 490}), ironBug, {.count = 3, .every = 900ms});
    level.at(181).route(feast({0, 276}, {100, 253}, 2s, {180, 492}), ironBug, {.count = 3, .every = 900ms});
    level.at(181).route(feast({1, 328}, {102, 281}, 2s, {300, 490}), ironBug, {.count = 3, .every = 900ms});
    // The last files begin at 181 and are all out by about 183, before this check.
    level.at(185).checkIfWon(1s);
}

}  // namespace zandor
