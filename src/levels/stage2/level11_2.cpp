/*
 * Schedules a level in which carriers drop covers and other bugs rest beneath them, followed by
 * long streams. Routes local to the file stand above the level as constants, with rests at or near
 * the points where the covers are dropped; what remains is the choice of ticks, kinds and numbers.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

const Route coverTheTop = from(-5, 100).to(210, 138, 0.2).drop().to(159, 485, 0.1);
const Route coverTheBottom = from(365, 400).reverse().to(93, 373, 0.15).drop().to(93, 485, 0.1);

// The same point twice, at 4s each, makes one stay of 8s under the cover.
const Route longRestUnderTheTopCover =
    from(0, 33)
        .wait(0.1s)
        .pace(0.3)
        .via({{214, 138}, {214, 138}}, 4s)
        .via({{57, 94, 1s}, {201, 281, 0.4s}, {50, 300, 0.1s}, {204, 500}});
// Here the bug steps out to (201, 281) for 0.4s between its two rests, and so shows itself
// halfway.
const Route twiceUnderTheTopCover =
    sidleUnderTheBoard.via({{214, 138, 4s}, {201, 281, 0.4s}, {214, 138, 4s}, {201, 281, 0.4s}, {204, 500}});
// Rests 2s at (93, 373), the very point where coverTheBottom drops its cover; the level sends this
// route at 45 and that carrier at 50.
const Route feintToTheBottom = peepFromTheCorner.wait(1.8s).to(93, 373).wait(2s).to(144, 500);

}  // namespace

/// Iron bugs under carried covers, long streams, and robots to steal a tool at the last moment.
void level11_2(Script& level) {
    level.setUp({.room = kitchen, .length = 145});
    level.place({addCutBoard, addTomatoes});

    level.at(1).wave(Wave_22(ironBug, toyBug, high, 5, 1s));
    level.from(15).wave(Wave_40(mBugT2, ironBug, fly));

    level.at(26).routes({coverTheTop, coverTheRightSide}, toyBug, asCarrier);
    level.at(26).route(longRestUnderTheTopCover, mBug, couple);
    level.at(26).routes({twiceUnderTheTopCover, hideOnTheRight(4s)}, ironBug, couple);
    level.at(26).route(lingerUnderTheBoard.to(50, 500), ironBug, single);
    level.at(40).route(pastBothCovers, lBugT1, couple);
    level.at(40).route(wideZigzag, lBugT1, {.count = 2, .every = 3s});
    level.at(45).route(feintFromTheTomatoes, ironBug, {.every = 1s});
    level.at(45).route(feintFromTheTop, mBug, single);
    level.at(45).route(feintToTheBottom, ironBug, single);
    level.at(45).route(lurkAndCross, mBug, single);
    level.at(50).route(wideZigzag, toyBug, {.count = 2, .every = 3s});
    level.at(50).route(coverTheBottom, toyBug, asCarrier);

    level.from(59).wave(Wave_25(fly, ironBug, lBugT1));
    level.during(66, 110).even().stream("3path", {mBugT2}, {.speed = extraHigh, .every = 1s});
    // Every fifth tick from 65 and, below, every tenth from 70 meet the even ticks of the stream
    // above at 70, 80, 90 and 100, so all three land together there.
    level.during(65, 110).every(5).stream("2path", {motherBug}, {.speed = high, .every = 3s});
    level.during(70, 110).every(10).path(p110, smokeBug, {.speed = high, .every = 1ms});

    level.during(114, 138).every(3).stream("5path", {lBugT1, lBugT2, mBug, ironBug},
                                           {.speed = extraHigh, .every = 1s});
    level.during(114, 138).every(6).stream("LinearPath", {toyBug}, {.speed = 80ms, .every = 2s});
    level.at(119, 130).stream("LinearPath", {smokeBug}, {.speed = {high, slow}, .every = 2s});
    level.at(143).stream("2path", {robotBug}, {.count = 2, .speed = {200ms, slow}, .every = 2s});
    level.at(144).checkIfWon(1s);
}

}  // namespace zandor
