/*
 * Mixes waves, streams and the shared feints, and adds a helper that releases one kind in several
 * lanes at once. The level hands that helper a cue and a list of lanes, and the helper turns each
 * lane into a line on that cue. The waves started with from at 35 and 98 each have ten ticks
 * before the next cue.
 */
#include "levels/stage2/routes.h"
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// Each x gets its own line starting at y 0, all on the same ticks, so three lanes mean three bugs
// side by side. An empty list releases nothing.
void abreast(Cue ticks, const BugKind& kind, std::initializer_list<double> lanes) {
    for (const double x : lanes) ticks.line({x, 0}, kind, {.speed = high, .every = 10ms});
}

}  // namespace

/// Iron bugs in earnest: in rows, among a crowd of toys, and feinting from under the board.
void level7_2(Script& level) {
    level.setUp({.room = kitchen, .length = 148});
    level.place({addCutBoard, addTomatoes});

    level.at(1, 3, 5).wave(Wave_7(ironBug, ironBug));
    level.during(6, 20).even().stream("3path", {fly, flyT2}, {.speed = high, .every = 1s});
    level.during(6, 20).even().stream("2path", {motherBug}, {.speed = high, .every = 3s});
    level.at(24).wave(Wave_8(ironBug, mBugT2));
    level.from(35).wave(Wave_31());

    level.during(45, 60).stream("5path", {toyBug}, {.speed = slow, .every = 3s});
    level.during(55, 60).stream("2path", {lBugT1}, {.speed = extraHigh, .every = 3s});
    level.during(45, 60).every(5).stream("2path", {ironBug}, {.speed = 80ms, .every = 3s});
    level.at(65).route(feintFromTheTomatoes, ironBug, {.every = 1s});
    level.at(65).routes({feintFromTheTop, feintFromTheCorner, lurkAndCross}, ironBug, single);

    level.at(73, 76, 80, 84, 88)
        .stream("4path", {mBugT2, mBug, motherBug}, {.count = 2, .speed = {extraHigh, 200ms}, .every = 1s});
    level.at(76, 80, 85).stream("LinearPath", {smokeBug}, {.speed = high, .every = 3500ms});
    level.from(98).wave(Wave_40(mBug, mBugT2, flyT2));

    // Three kinds take turns, and change lanes each time round.
    abreast(level.at(108, 120), motherBug, {170, 290});
    abreast(level.at(110, 122), mBugT2, {50, 120, 300});
    abreast(level.at(114, 126), motherBug, {70, 220});
    abreast(level.at(116, 128), mBugT2, {150, 200, 250});
    level.at(112, 118, 124, 130).stream("LinearPath", {ironBug}, {.speed = high, .every = 20ms});

    level.at(134).wave(Wave_24(flyT2, fly, ironBug, high));
    level.at(140).wave(Wave_24(flyT2, fly, mBugT2, high));
    level.at(146).checkIfWon(1s);
}

}  // namespace zandor
