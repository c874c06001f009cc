/*
 * Builds the ways of the bugs as constants local to this file, then hangs them on ticks. Longer
 * routes grow out of shorter ones: extending a Route gives a new one, so one stem can end in
 * several exits. The middle of the level turns on covers: carriers walk in and drop them, and the
 * hiding routes rest at nearly the same points, so the two sets of coordinates and their timings
 * have to be changed together.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// The first three stops, (89, 82), (37, 205) and (48, 333), come round again after the lap, before
// the route leaves at the bottom by (86, 496).
const Route roundTheRoom =
    from(157, -1)
        .pace(0.3)
        .via({{89, 82, 0.1s}, {37, 205, 0.1s}, {48, 333, 0.1s, 0.5}, {160, 392, 0.1s}})
        .via({{277, 337, 0.1s, 0.5}, {278, 202, 0.1s, 0.5}, {250, 124, 0.1s}, {172, 72, 0.1s}})
        .via({{89, 82, 0.1s, 0.5}, {37, 205, 0.1s, 0.5}, {48, 333, 0.1s, 0.5}})
        .via({{90, 417, 0.5s}, {86, 496}});
const Route roundTheMiddle =
    from(300, -1)
        .pace(0.3)
        .via({{280, 32, 1s}, {166, 126}})
        .via({{226, 196}, {208, 314}, {108, 302}, {86, 192}}, 0.1s)
        .via({{166, 126}, {226, 196, 0.1s}, {208, 314, 0.1s}, {244, 414, 0.9s}, {250, 498}});
const Route boardThenTomatoes = from(38, -26).pace(0.3).via({{86, 81}, {284, 40}}, 1s).to(265, 501);

const Route toTheParting = from(0, 33).pace(0.3).via({{57, 94, 1s}, {98, 204, 0.1s}});
const Route partRight = toTheParting.to(201, 281).wait(0.4s).to(204, 500);
const Route partMiddle = toTheParting.to(97, 278).wait(0.4s).to(105, 497);

Route partLeft(Duration wait) {
    return toTheParting.to(32, 281).wait(wait).to(44, 500);
}

/// Three times to either end.
Route shuttle(const Route& start, Point one, Point other) {
    // Six stops of 1s at pace 0.5; the closing pace sets 0.3 again, so that what a caller adds to
    // the returned route does not run at 0.5.
    return start.pace(0.5).via({one, other, one, other, one, other}, 1s).pace(0.3);
}

const Route shuttleAlongTheTop =
    shuttle(from(312, -13), {277, 17}, {90, 12}).to(269, 166).wait(0.3s).to(53, 500);
const Route shuttleBetweenCovers = shuttle(from(0, 0), {81, 82}, {284, 40}).to(69, 246).wait(1s).to(262, 500);

// The point before drop is where the cover stays, so (214, 138) here must match the rest at the
// same numbers in hideUnderEachCover and in the later routes to the top.
const Route coverTheTop = from(-5, 90).to(214, 138, 0.2).drop().to(159, 485, 0.1);
const Route coverTheLeftSide = from(365, 246).reverse().to(38, 246, 0.15).drop().to(38, 485, 0.1);
const Route coverTheBottom = from(365, 400).reverse().to(80, 373, 0.12).drop().to(93, 485, 0.1);

/// Down four routes, each timed to reach its cover just as the carrier puts it down.
void hideUnderEachCover(Cue tick, RoutePace pace, Duration time, Duration timeAtTheBottom) {
    // The first three routes take one time, the fourth its own. The waits before the covers are
    // part of the timing: the third route spends 1s at the start and 1s at (281, 26), and losing
    // either would bring it to (36, 246) too soon for the carrier.
    tick.routes(
        {sidleUnderTheBoard.via({{214, 138, time}, {201, 281, 0.4s}, {204, 500}}), hideOnTheRight(time),
         from(312, -1).wait(1s).pace(0.3).via({{281, 26, 1s}, {36, 246, time}, {44, 497}}),
         from(285, -6).wait(1s).pace(0.3).via({{292, 34, 1s}, {69, 377, timeAtTheBottom}, {144, 505}})},
        lBugT1, pace);
}

Route enter(double x, double y) {
    return from(x, y).wait(0.1s).pace(0.3);
}

const Route topAndRightCover = enter(100, 0).via({{214, 138}, {268, 241}}, 4s);
const Route topAndLeftCover = enter(0, 200).via({{214, 138, 2s}, {36, 246, 4s}});
// Goes on from the last stop of its stem: after the entry, rests of 4s, 4s, 0.4s, 6s and 5s make
// 19.4s of standing still.
const Route allFourFromTheTop =
    topAndRightCover.via({{201, 281, 0.4s}, {36, 246, 6s}, {69, 377, 5s}, {300, 500}});
const Route allFourFromTheBoard = enter(300, 0).via(
    {{57, 94, 1s}, {214, 138, 2s}, {268, 241, 5s}, {36, 246, 4s}, {69, 377, 5s}, {50, 500}});
const Route threeFromTheLeft = topAndLeftCover.to(69, 377).wait(5s).to(150, 500);
const Route bottomCoverOnly = sidleUnderTheBoard.to(69, 377).wait(5s).to(204, 500);
const Route rightCoverOnly = enter(100, 0).to(268, 241).wait(4s).to(300, 500);

Wave slowPhalanx() {
    // The files finish apart: five bugs at 700ms take 2.8s, four at 800ms take 2.4s, and four at
    // 350ms only 1.05s.
    const Pace flank{.count = 5, .speed = 170ms, .every = 700ms};
    const Pace outer{.count = 4, .speed = high, .every = 800ms};
    const Pace inner{.count = 4, .speed = slow, .every = 800ms};
    const Pace middle{.count = 4, .speed = high, .every = 350ms};
    return mirroredColumns(ironBug, {flank, outer, inner, middle});
}

}  // namespace

/// Four covers arrive at once, and ladybirds sit under them for half a minute while the worms run.
void level10_2(Script& level) {
    level.setUp({.room = kitchen, .length = 172});
    level.place({addCutBoard, addTomatoes});

    level.at(1).route(roundTheRoom, ironBug, {.count = 3, .every = 1500ms});
    level.at(1).route(roundTheMiddle, lBugT2, {.count = 3, .every = 1500ms});
    level.at(9).route(boardThenTomatoes, lBugT2, {.count = 3, .every = 1500ms});
    level.at(15).routes({shuttleAlongTheTop, shuttleBetweenCovers}, lBugT1, single);
    level.at(9, 15).route(partRight, lBugT1, {.every = 10ms});
    level.at(9, 15).route(partMiddle, lBugT1, {.every = 1s});
    level.at(9, 15).route(partLeft(0.4s), lBugT1, single);
    level.at(20).route(partRight, toyBug, {.every = 10ms});
    level.at(20).route(partMiddle, toyBug, {.every = 1s});
    level.at(20).route(partLeft(0.3s), lBugT1, single);

    level.at(26).wave(Wave_21(mBug, mBugT2, ironBug, high));
    level.at(26).line({155, -5}, smokeBug, {.speed = high, .every = 1s});
    level.during(34, 58).stream("5path", {flyT2, fly}, {.speed = high, .every = 1s});
    level.at(44).wave(slowPhalanx());

    level.at(62).routes({coverTheTop, coverTheRightSide, coverTheLeftSide, coverTheBottom}, toyBug,
                        asCarrier);
    hideUnderEachCover(level.at(62), {.every = 10ms}, 4s, 5s);
    hideUnderEachCover(level.at(70), trio, 4s, 5s);
    level.at(70).route(roundTheRoom, ironBug, {.count = 3, .every = 1500ms});
    // The long rest outlasts the stream that follows: 30s from tick 83 reach past 113, while the
    // stream of mBugT2 stops at 107.
    hideUnderEachCover(level.at(83), trio, 30s, 30s);
    level.during(90, 107).stream("4path", {mBugT2}, {.speed = high, .every = 10ms});
    level.at(92).path(p97, smokeBug, {.speed = high, .every = 2s});

    level.at(121).route(allFourFromTheTop, mBug, single);
    level.at(121).route(allFourFromTheBoard, mBug, trio);
    level.at(121).routes({threeFromTheLeft, bottomCoverOnly}, mBug, couple);
    level.at(123).route(topAndRightCover.to(201, 281).wait(0.4s).to(300, 500), lBugT2, single);
    level.at(123).route(topAndLeftCover.to(150, 500), lBugT2, couple);
    level.at(123).route(topAndRightCover.to(300, 500), lBugT2, single);
    level.at(123).route(rightCoverOnly, mBug, single);

    level.during(149, 170).stream("4path", {motherBug}, {.speed = high, .every = 10ms});
    level.at(155).path(p97, smokeBug, {.speed = high, .every = 2s});
    level.at(160).stream("2path", {fly}, {.speed = high, .every = 10ms});
    level.at(171).checkIfWon(1s);
}

}  // namespace zandor
