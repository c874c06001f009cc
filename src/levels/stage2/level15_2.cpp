/*
 * Schedules a kitchen level of 153 ticks in which the paths and the objects dropped on the floor
 * have to agree. Flights and walks are built as constants, and bringCover builds the errands of
 * carriers that set something down on the way. level15_2 places the furniture and the nest, mixes
 * streams, ready-made waves and routes, and near the end sends the carriers five ticks ahead of
 * the bugs whose stops lie beside the dropped covers.
 */
#include "levels/stage2/flights.h"
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// Nearly the mirror image of swoopLeft: where one turns at x 285 the other turns at 17, and they
// end at 29 and 290. Flown together they cross over, so a change to one side calls for the same on
// the other.
const Route swoopRight =
    takeOff(117, -25).via({{117, 80}, {285, 169}, {288, 329}, {29, 386}}, hover).to(29, 502);
const Route swoopLeft =
    takeOff(164, -25).via({{168, 77}, {17, 164}, {20, 314}, {292, 389}}, hover).to(290, 497);
// Unlike the swoops, this pair keeps apart: x is 170 or more here and 140 or less in
// jinkDownTheLeft.
const Route jinkDownTheRight =
    takeOff(277, -19).via({{274, 125}, {170, 174}, {274, 242}, {272, 361}, {173, 388}}, hover).to(173, 504);
const Route jinkDownTheLeft =
    takeOff(101, -21).via({{104, 114}, {17, 178}, {132, 244}, {140, 354}, {26, 385}}, hover).to(28, 496);

// level14_2 has a route of the same name with other speeds and waits. The anonymous namespace
// keeps them separate, so a change here does not reach that level.
const Route rightEdgeToTheNest = from(318, 158).pace(0.3).to(105, 329).wait(1s).to(102, 504);
const Route topToTheNest = from(150, 5).pace(0.3).to(105, 329).wait(1s).to(242, 505);
const Route plungeOnTheLeft = from(152, -23).to(96, 425, 0.5).wait(0.5s).to(96, 498, 0.3);

// drop() comes after to(place), so the load is set down where the carrier has just arrived, and it
// walks on to the exit without it.
Route bringCover(Point start, Point place) {
    return from(start.x, start.y).pace(0.1).to(place).drop().to(159, 485);
}

// The stops follow the places given to bringCover: (246, 118) beside the cover at (246, 110),
// (217, 154) beside (209, 154), and so on. Move a cover and these points must move too. Seven
// stops of 1s add 7s to the walk.
const Route trailFromTheTomatoes =
    from(316, 0)
        .pace(0.3)
        .via({{278, 42}, {246, 118}, {217, 154}, {161, 197}, {145, 272}, {98, 328}, {94, 446}}, 1s)
        .to(94, 501);
// Joins the trail at its second cover and then follows nearly the same points as
// trailFromTheTomatoes, but leaves out the last cover near y 450.
const Route trailFromTheTop =
    from(144, -26).pace(0.3).via({{116, 61}, {213, 154}, {160, 198}, {145, 273}, {98, 320}}, 1s).to(94, 500);
const Route trailFromTheBoard =
    from(4, 4).pace(0.3).via({{74, 90}, {156, 194}, {149, 266}, {101, 324}, {96, 448}}, 1s).to(93, 498);
const Route shortCutToTheNest = from(2, 268).pace(0.3).to(97, 324).wait(1s).to(96, 500);
// Differs from shortCutToTheNest in its stop, which lies beside the cover dropped at (93, 455).
const Route shortCutToTheLastCover = from(4, 268).pace(0.3).to(97, 444).wait(1s).to(100, 500);
const Route boardAndDown = from(62, -25).pace(0.3).to(82, 82).wait(1s).to(100, 493);
const Route tomatoesAndDown = from(264, -18).pace(0.3).to(276, 48).wait(1s).to(258, 500);
const Route acrossTheTrail = from(41, -23).pace(0.3).to(162, 196).wait(0.1s).to(197, 501);

}  // namespace

/// Iron bugs and robots round the nest, and at last a trail of covers right across the floor.
void level15_2(Script& level) {
    level.setUp({.room = kitchen, .length = 153});
    level.place({addCutBoard, addTomatoes});
    level.atStart().nest(nestPlace, {.children = 1});

    level.at(1, 4).stream("3path", {lBugT1, lBugT2}, {.speed = {extraHigh, 200ms}, .every = 1s});
    level.at(5).path(p97, smokeBug, {.speed = high, .every = 1ms});
    level.at(7).routes({swoopRight, swoopLeft}, fly, {.count = 3, .every = 1s});
    level.at(10).routes({jinkDownTheRight, jinkDownTheLeft}, fly, {.count = 3, .every = 1s});

    level.from(15).wave(Wave_46(ironBug, robotBug));
    // Four columns 85 apart, each three deep, make twelve iron bugs from one tick.
    for (const double x : {25, 110, 195, 280})
        level.at(25).line({x, -5}, ironBug, {.count = 3, .speed = 157ms, .every = 500ms});
    for (const double x : {240, 60}) level.at(29).line({x, -5}, robotBug, {.speed = 70ms, .every = 1ms});
    level.from(35).wave(Wave_20(ironBug, fly, high));
    level.during(46, 60).even().stream("4path", {ironBug}, {.speed = extraHigh, .every = 1ms});
    // Every third tick from 48 meets the even ticks of the line above at 48 and 54, so robots and
    // iron bugs arrive together there, and apart at 51 and 57.
    level.during(48, 60).every(3).stream("LinearPath", {robotBug}, {.speed = extraHigh, .every = 1s});

    level.at(65).route(rightEdgeToTheNest, mBug, {.every = 1ms});
    level.at(65).route(topToTheNest, lBugT1, {.every = 1s});
    level.at(65).route(leftEdgeToTheNest, lBugT2, single);
    level.at(70).routes({slalomDownTheRight(0.1s), slalomDownTheLeft(0.1s)}, mBug, couple);
    level.at(76).routes({tomatoesToTheNest, boardToTheNest}, ironBug, trio);
    level.at(80).route(bowTie, fly, {.count = 3, .every = 1s});
    level.at(81).route(rightThenLeft(), fly, {.count = 5, .every = 1s});
    level.from(90).wave(Wave_43(ironBug, ironBug, fly));
    level.from(95).wave(Wave_17(lBugT1, mBugT2));

    // Toys on one side and ladybirds on the other; then they swap.
    level.at(110).route(plungeOnTheRight(0.3), toyBug, trio);
    // The left side follows one tick after the right, and the swapped pair repeats this six ticks
    // later, at 116 and 117.
    level.at(111).route(plungeOnTheLeft, lBugT1, trio);
    level.at(116).route(plungeOnTheRight(0.3), lBugT1, trio);
    level.at(117).route(plungeOnTheLeft, toyBug, trio);
    level.at(120).route(bowTie, fly, {.count = 2, .every = 1s});

    // The carriers need this head start: the first bugs that stop at the covers set out at 128.
    level.at(123).route(bringCover({156, -1}, {246, 110}), toyBug, asCarrier);
    level.at(123).route(bringCover({0, -1}, {209, 154}), toyBug, asCarrier);
    level.at(123).route(bringCover({-5, 50}, {174, 198}), toyBug, asCarrier);
    level.at(123).route(bringCover({-5, 70}, {146, 255}), toyBug, asCarrier);
    level.at(123).route(bringCover({-5, 440}, {93, 455}), toyBug, asCarrier);
    level.at(128).route(trailFromTheTomatoes, lBugT1, trio);
    level.at(128).route(trailFromTheTop, lBugT2, trio);
    level.at(135).route(trailFromTheBoard, lBugT1, trio);
    level.at(135).route(shortCutToTheNest, toyBug, trio);
    level.at(140).route(shortCutToTheLastCover, lBugT2, trio);
    level.at(140).route(boardAndDown, ironBug, trio);
    level.at(141).route(tomatoesAndDown, lBugT1, trio);
    level.at(141).route(acrossTheTrail, ironBug, trio);
    level.at(150).checkIfWon(1s);
}

}  // namespace zandor
