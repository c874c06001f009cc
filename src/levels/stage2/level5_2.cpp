/*
 * Sends bugs and toys under two covers, at 148, 230 and at 113, 320. Many of the routes are those
 * of a level with one cover, with a late stop moved to the lower one and a slower way out. The
 * level begins with these, goes on to slow strolls and long rests, and then puts toys on the
 * resting routes that real bugs have used before. Both positions are repeated as numbers in the
 * routes, so a cover and its routes have to move together.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

const Route zigzagUnderBoth = boardThenRight.via({{148, 230}, {248, 277}, {113, 320}}, 1s).to(78, 485, 0.2);
const Route downUnderBoth = boardThenDown.via({{148, 230}, {113, 320}}, 1s).to(159, 485, 0.1);
const Route leapUnderBoth = boardThenDown.via({{148, 230, 1s, 0.5}, {113, 320, 1s}}).to(159, 485, 0.1);
const Route dashUnderBoth = dashPastTheBoard.via({{148, 230}, {100, 277}, {113, 320}}, 1s).to(78, 485, 0.2);
const Route hookToTheLowerCover = hookFromTheLeft.to(113, 320).wait(0.5s).to(90, 485, 0.1);
const Route hookToTheUpperCover = hookToTheMiddle.to(90, 485, 0.1);
const Route upperCoverThenLeftWall = swerveToTheMiddle.via({{10, 277}, {40, 362}}, 1s).to(78, 485, 0.1);
const Route brushTheLowerCover = boardThenDart.via({{113, 320, 0.1s}, {40, 400, 1s}, {159, 485}});
// Parts from brushTheLowerCover after 173, 196, where it heads for a point ninety further left.
// The level cues both at 16, so toyBug and mBug share the beginning and then split.
const Route brushTheLeftWall = boardThenDart.via({{23, 320, 0.1s}, {40, 400, 1s}, {159, 485}});
const Route allOverTheFloor = from(142, 1)
                                  .pace(0.3)
                                  .via({{222, 73}, {154, 138}, {122, 73}, {148, 230}}, 1s)
                                  .via({{173, 196, 0.1s}, {23, 320, 0.1s}, {310, 400, 1s}, {259, 485}});

// Rests 2s under the upper cover and 3s under the lower. The second pace comes before the lower
// cover, so the leg that leads there is already slowed to 0.1.
const Route strollUnderBoth = from(142, 1)
                                  .pace(0.2)
                                  .via({{122, 73}, {224, 138}, {148, 230, 2s}, {248, 277}})
                                  .pace(0.1)
                                  .via({{113, 320, 3s}, {78, 485}});
// Spends six seconds under the covers, 1s, 2s, 1s and 2s, because it climbs back to the upper one
// before going down for good.
const Route strollBetweenTheCovers =
    from(142, 1)
        .pace(0.2)
        .via({{122, 73}, {124, 138}, {173, 196}, {148, 230, 1s}, {113, 320, 2s}, {148, 230, 1s}})
        .pace(0.1)
        .via({{113, 320, 2s}, {159, 485}});
// Hands its pace of 0.2 on with the route: strollAndTurnBack keeps it as far as its own pace call,
// while strollThrough replaces it at once.
const Route strollFromTheLeft = from(0, 176).pace(0.2).to(209, 125).to(85, 210);
const Route strollThrough = strollFromTheLeft.pace(0.1).to(113, 320).to(90, 485);
const Route strollAndTurnBack =
    strollFromTheLeft.to(113, 320).to(209, 125).pace(0.1).to(200, 320).to(90, 485);

const Route restUnderTheLowerCover = from(100, 0).to(113, 320, 0.3).wait(3s).to(90, 485, 0.2);

// Sets no pace, so both legs state their speed. The parameter changes the way in and leaves the 3s
// rest and the way out alone; the level passes 0.3, and 0.2 for the last pair.
Route restUnderTheUpperCover(double firstSpeed) {
    return from(0, 176).to(148, 230, firstSpeed).wait(3s).to(290, 485, 0.2);
}

}  // namespace

/// Two covers, one below the other, and toys that come out from under them like any bug.
void level5_2(Script& level) {
    level.setUp({.room = kitchen, .length = 162});
    level.place({addCutBoard});
    level.place(addObject, {148, 230});
    level.place(addObject, {113, 320});
    level.place({addTomatoes});

    level.at(1).routes({zigzagUnderBoth, downUnderBoth, hookToTheLowerCover}, lBugT1, trio);
    level.at(10).route(upperCoverThenLeftWall, lBugT1, couple);
    level.at(10).route(leapUnderBoth, mBug, single);
    level.at(10).route(hookToTheUpperCover, lBugT2, single);
    level.at(16).route(dashUnderBoth, lBugT1, couple);
    level.at(16).route(brushTheLowerCover, mBug, single);
    level.at(16).route(brushTheLeftWall, toyBug, {.every = 10ms});
    level.at(24).route(brushTheLowerCover, mBug, couple);
    level.at(24).route(pastBothCovers, lBugT1, trio);
    level.at(24).route(wideZigzag, lBugT1, {.count = 3, .every = 3s});
    level.at(24).route(allOverTheFloor, toyBug, {.count = 2, .every = 3s});

    level.at(37).route(strollUnderBoth, lBugT1, trio);
    level.at(37).route(strollBetweenTheCovers, mBug, trio);
    level.at(37).route(strollThrough, lBugT1, trio);
    level.at(50).route(strollAndTurnBack, lBugT1, {.every = 10ms});
    level.at(52).route(restUnderTheLowerCover, mBug, {.count = 3, .every = 1s});
    level.at(52).route(restUnderTheUpperCover(0.3), lBugT1, {.count = 3, .every = 1s});

    level.during(60, 90).stream("5path", {fly, flyT2}, {.speed = high, .every = 1s});
    level.at(72, 77).path(p110, smokeBug, {.speed = slow, .every = 3s});
    level.during(92, 108).every(4).stream("4path", {motherBug2Childs}, {.speed = slow, .every = 1s});
    level.at(95).path(p111, smokeBug, {.count = 3, .speed = slow, .every = 5500ms});

    // Steps of four, five and six, from 116, 115 and 114, meet at tick 120, where a smokeBug is
    // cued as well. The next tick common to all three steps would be 180, beyond the level's 162.
    level.during(116, 148).every(4).stream("2path", {motherBug}, {.speed = slow, .every = 1s});
    level.during(115, 150).every(5).route(restUnderTheLowerCover, toyBug, {.count = 2, .every = 1s});
    level.during(114, 150).every(6).route(restUnderTheUpperCover(0.3), toyBug, {.count = 2, .every = 1s});
    level.at(120, 130).path(p110, smokeBug, {.speed = slow, .every = 3s});
    // After so many toys, two real ones.
    level.at(151).route(restUnderTheUpperCover(0.2), lBugT1, {.count = 2, .every = 1s});
    level.at(156, 159).stream("2path", {mBugT2}, {.speed = high, .every = 1s});
    level.at(161).checkIfWon(1s);
}

}  // namespace zandor
