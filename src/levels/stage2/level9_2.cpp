/*
 * Lets toys carry covers onto the floor and sends bugs along routes that stop where those covers
 * were dropped. The first routes manage without them; the carriers for the top and left covers are
 * cued at 36 and 37, the one for the right at 107. Nothing in a route waits for a drop, so the cue
 * ticks alone keep carriers and bugs in step. Stops lie within a few units of the drop points but
 * are separate numbers, so a moved drop needs its stops moved too.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// These are the last three stops of sweepAcrossTheTop. The vector has to be defined above the
// route that reads it, since both are initialised in the order they are written.
const std::vector<Point> triangle{{272, 14}, {100, 184}, {300, 222}};
const Route twiceRoundTheTriangle = from(1, 0)
                                        .pace(0.3)
                                        .via({{61, 96}, {122, 21}}, 0.1s)
                                        .pace(0.4)
                                        .via(triangle, 0.1s)
                                        .via(triangle, 0.1s)
                                        .pace(0.3)
                                        .via({{73, 320, 1s}, {118, 485}});
// Already passes through 153, 146 and close to 86, 269, where two covers are dropped later in the
// level.
const Route scoutTheFloor = from(290, -3)
                                .to(225, 94, 0.3)
                                .pace(0.4)
                                .via({{153, 146, 0.5s}, {104, 196, 0.5s}, {81, 269}})
                                .pace(0.3)
                                .via({{136, 330}, {126, 410, 1s}, {57, 498}});

// The load is left at the point just before drop(), here 153, 146, and the toy walks on without
// it. The other two carriers work alike, at 86, 269 and 238, 350.
const Route bringTheTopCover = from(-5, 160).pace(0.1).to(153, 146).drop().to(200, 200).to(200, 485);
const Route bringTheLeftCover = from(-5, 290).to(86, 269, 0.15).drop().to(150, 485, 0.1);
const Route bringTheRightCover = from(-5, 360).to(238, 350, 0.15).drop().to(300, 485, 0.1);

// Carries any start on through the top cover for 0.5s and the left one for 1s. It sets the pace
// itself, so a start may come without one, as from(200, -3) does.
Route underTwoCovers(const Route& start) {
    return start.pace(0.3).via({{145, 143, 0.5s}, {81, 269, 1s, 0.2}});
}

const Route rightCornerAndTwoCovers = underTwoCovers(from(290, -3).to(225, 94, 0.3));
const Route twoCoversFromTheRight = rightCornerAndTwoCovers.via({{136, 330}, {126, 410, 0.5s}, {57, 498}});
const Route twoCoversFromTheLeft =
    underTwoCovers(from(0, -3).to(225, 94, 0.3)).via({{136, 330}, {200, 390, 0.5s}, {57, 498}});
const Route twoCoversFromTheTop = underTwoCovers(from(200, -3)).to(200, 390).wait(0.5s).to(250, 498);

// Adds the right cover to the shared run under the other two. The first wait is spent at 230, 350,
// the second at 126, 410 beyond it: underAllThree(2s, 0.8s) rests 2s hidden, then 0.8s out on the
// floor.
Route underAllThree(Duration underTheThird, Duration inTheOpen) {
    return rightCornerAndTwoCovers.via({{230, 350, underTheThird}, {126, 410, inTheOpen}, {57, 498}});
}

const Route downToTheLeftCover = boardThenDown.via({{86, 269, 1s}, {73, 312, 0.5s}, {159, 485}});
const Route hookToTheLeftCover = hookFromTheLeft.to(86, 269).wait(0.5s).to(90, 485);
const Route swingToTheLeftCover = from(130, -3).to(290, 94, 0.3).pace(0.2).to(81, 269).wait(1s).to(57, 498);
const Route downToTheRightCover = from(200, -3).pace(0.3).via({{225, 94, 0.5s}, {230, 350, 1s}, {57, 498}});
// A beginning for the next two routes, which keep its pace of 0.3 until the way out, where each
// gives 0.2.
const Route swingPastTheBoard = from(290, -3).pace(0.3).to(50, 94);
const Route swingToTheTopCover = swingPastTheBoard.to(145, 143).wait(0.5s).to(57, 498, 0.2);
const Route swingToTheRightCover = swingPastTheBoard.to(230, 350).wait(2s).to(290, 498, 0.2);

}  // namespace

/// Toys carry in three covers, and from then on the bugs run from one to the next.
void level9_2(Script& level) {
    level.setUp({.room = kitchen, .length = 132});
    level.place({addCutBoard, addTomatoes});

    level.at(1).route(feintFromTheTomatoes, ironBug, {.every = 1s});
    level.at(1).route(feintFromTheTop, mBug, single);
    level.at(1).route(feintFromTheCorner, ironBug, single);
    level.at(1).route(lurkAndCross, mBug, single);
    level.at(10).route(pastBothCovers, mBug, trio);
    level.at(10).route(twiceRoundTheTriangle, ironBug, {.count = 3, .every = 3s});
    level.at(22).route(scoutTheFloor, ironBug, {.count = 3, .every = 3s});

    // The top cover sets out one tick before the first bugs meant for it, the left one on the same
    // tick as they do.
    level.at(36).route(bringTheTopCover, toyBug, asCarrier);
    level.at(37).route(twoCoversFromTheRight, ironBug, {.count = 3, .every = 1700ms});
    level.at(37).route(bringTheLeftCover, toyBug, asCarrier);
    level.at(44).route(twoCoversFromTheLeft, mBug, {.count = 2, .every = 1700ms});
    level.at(52).route(twoCoversFromTheTop, lBugT1, {.count = 2, .every = 1700ms});
    level.at(58).routes({zigzagThroughTheMiddle, downToTheLeftCover, hookToTheLeftCover}, lBugT1, trio);

    level.during(74, 98).even().stream("3path", {invisibleBug}, {.speed = high, .every = 1s});
    // Both ticks are even and inside the window above, so the flies come together with an
    // invisibleBug.
    level.at(90, 94).stream("3path", {fly}, {.speed = high, .every = 1s});
    // Starts at x 145, the same x as the stop under the top cover.
    level.at(100).line({145, -5}, ironBug, {.count = 2, .speed = 80ms, .every = 1s});

    level.at(104).route(underAllThree(1s, 0.5s), ironBug, {.count = 3, .every = 1700ms});
    level.at(107).route(bringTheRightCover, toyBug, asCarrier);
    level.at(111).route(underAllThree(2s, 0.8s), invisibleBug, {.count = 3, .every = 1700ms});
    level.at(120).routes({swingToTheLeftCover, downToTheRightCover, swingToTheTopCover}, lBugT1,
                         {.count = 2, .every = 1700ms});
    level.at(126).route(underAllThree(2s, 0.7s), ironBug, {.count = 3, .every = 1700ms});
    level.at(129).route(swingToTheRightCover, mBug, {.count = 2, .every = 1700ms});
    level.at(130).checkIfWon(2s);
}

}  // namespace zandor
