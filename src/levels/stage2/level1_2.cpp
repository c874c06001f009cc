/*
 * Schedules a kitchen level of 122 ticks in which bugs pause in hiding before they run for the
 * bottom. Small builders make the first half of a path, up to and including the wait, and
 * constants or the level itself add the way out. level1_2 sends these routes in groups, with
 * streams, ready-made waves and two fixed paths between and after them.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// Returns an unfinished route for the caller to extend. pace(0.2) comes last so that it governs
// the legs added later, while the creep to the hiding place keeps its own 0.1.
Route creepFromTheTop(Duration wait) {
    return from(170, 0).to(76, 85, 0.1).wait(wait).pace(0.2);
}

Route creepFromTheLeft(Duration wait) {
    return from(0, 145).to(32, 92, 0.1).wait(wait).pace(0.2);
}

// Waits twice, 2s at (32, 92) and 3s at (84, 44), so a bug spends 5s in hiding before it runs. The
// exit x is the one thing the caller chooses.
Route hideTwiceAndRunTo(double x) {
    return creepFromTheLeft(2s).to(84, 44, 0.3).wait(3s).to(x, 485);
}

const Route topAndStraightDown = creepFromTheTop(3s).to(81, 485);
// Leaves by the same exit as topAndStraightDown, x 81, but swings out to 150 on the way.
const Route topAndSwerve = creepFromTheTop(3s).to(81, 200).to(150, 300).to(81, 485);
const Route topAndAcross = creepFromTheTop(3.5s).to(81, 200, 0.3).to(300, 485);
const Route broadZigzag = boardThenRight.via({{133, 196}, {248, 277}, {73, 362}}, 1s).to(78, 485);
const Route narrowZigzag = boardThenDown.via({{208, 297}, {73, 312}}, 1s).to(159, 485);
const Route zigzagFromTheLeft = hookFromTheLeft.to(170, 262).wait(0.5s).to(90, 485);
const Route zigzagFromTheRight = from(318, 92).pace(0.3).via({{177, 218}, {277, 305}}, 0.5s).to(138, 480);
// The pauses grow from 0.1s at the first three turns to 0.3s at the next two, so the scurry slows
// towards the bottom.
const Route scurryDownTheLeft = from(145, -2)
                                    .pace(0.3)
                                    .via({{32, 120}, {112, 260}, {20, 342}}, 0.1s)
                                    .via({{153, 400}, {29, 416}}, 0.3s)
                                    .to(153, 485);

}  // namespace

/// Ladybirds learn to hide under the cut board, and the first invisible bugs come.
void level1_2(Script& level) {
    level.setUp({.room = kitchen, .length = 122});
    level.place({addCutBoard});

    level.at(1).stream("2path", {lBugT2}, {.count = 2, .speed = 80ms, .every = 1s});
    // The second route is finished in place: the shared creep with a wait of 4s, then an exit at x
    // 42. At 11 it returns with a wait of 2s.
    level.at(2).routes({topAndStraightDown, creepFromTheLeft(4s).to(42, 485)}, lBugT1,
                       {.count = 3, .every = 800ms});
    level.at(9, 10).stream("2path", {lBugT2}, {.speed = 80ms, .every = 1s});
    level.at(11).route(topAndSwerve, lBugT1, {.count = 3, .every = 800ms});
    level.at(11).route(creepFromTheLeft(2s).to(42, 485), lBugT1, {.count = 6, .every = 800ms});
    level.at(11).route(topAndAcross, lBugT1, {.count = 3, .every = 800ms});
    // Two bugs for each of four exits, eight in all, start on one tick. They share the path up to
    // the second hiding place and fan out from there.
    for (const double exit : {296, 186, 40, 98})
        level.at(20).route(hideTwiceAndRunTo(exit), lBugT1, {.count = 2, .every = 800ms});
    level.at(27).routes({broadZigzag, narrowZigzag, zigzagFromTheLeft}, lBugT1, trio);

    level.during(40, 50).stream("3path", {lBugT1}, {.speed = 80ms, .every = 1s});
    level.from(44).wave(Wave_37());
    level.from(52).wave(Wave_17(lBugT1, toyBug));

    level.during(70, 75).stream("2path", {invisibleBug}, {.speed = extraHigh, .every = 1s});
    // Flies and invisible bugs use the same ticks, so what can be seen comes along with what
    // cannot.
    level.during(78, 105).every(3).stream("2path", {fly}, {.speed = {high, 200ms}, .every = 1s});
    level.during(78, 105).every(3).stream("2path", {invisibleBug}, {.speed = {high, 200ms}, .every = 1s});
    level.at(82).path(p97, smokeBug, {.count = 2, .speed = slow, .every = 2s});

    level.from(107).wave(Wave_37());
    level.at(108).path(p98, fly, {.count = 8, .speed = extraHigh, .every = 1s});
    // Seven bugs 800ms apart take 4.8s to set out, from 111 to just before 116, which leaves about
    // four ticks until the check at 120.
    level.at(111).routes({zigzagFromTheRight, scurryDownTheLeft}, lBugT1, {.count = 7, .every = 800ms});
    level.at(120).checkIfWon(1s);
}

}  // namespace zandor
