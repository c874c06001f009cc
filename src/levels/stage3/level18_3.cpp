/*
 * Registers the level's cues, with two helpers that build the column waves for the left and right
 * of the garden. Each helper fixes the columns' places and lets the caller vary the kind and the
 * speed of some columns, so that repeated assaults can grow faster. Streams and tank pairs fill
 * the time between the columns and the closing earthquake.
 */
#include "levels/stage3/garden.h"

namespace zandor {
namespace {

// Three columns of four make twelve bugs. Only the column at x 70 takes middleSpeed: with `high`
// all three keep level, and with extraHigh the middle one pulls ahead.
Wave leftFlank(const BugKind& kind, Duration middleSpeed) {
    const Pace outer{.count = 4, .speed = high, .every = 800ms};
    const Pace middle{.count = 4, .speed = middleSpeed, .every = 800ms};
    return columns(kind, {{50, outer}, {70, middle}, {90, outer}});
}

// The columns at 190, 200 and 240 take leadSpeed, while 210 and 270 stay at `high`. A count of 8
// makes 40 bugs, and a count of 6 makes 30.
Wave rightFlank(const BugKind& kind, int count, Duration leadSpeed) {
    const Pace lead{.count = count, .speed = leadSpeed, .every = 800ms};
    const Pace steady{.count = count, .speed = high, .every = 800ms};
    return columns(kind, {{190, lead}, {210, steady}, {240, lead}, {270, steady}, {200, lead}});
}

}  // namespace

/// Columns down either flank in turn, tanks in pairs, and mushrooms that sprout in an earthquake.
void level18_3(Script& level) {
    level.setUp({.room = garden, .length = 233});
    level.place({addTreeBranch});

    level.during(0, 10).even().stream("4path", {eggyBug}, dash);
    level.during(5, 10).jumper(jumberBug, 3).stream("3path", {fly}, dash);
    level.at(15).tank(240, {.speed = 20, .reverseSpeed = 5});

    level.at(25, 40).wave(leftFlank(fly_2h, high));
    level.at(26).wave(rightFlank(sardeen, 8, high));
    level.at(41).wave(rightFlank(sardeen, 8, extraHigh));
    level.at(46).wave(leftFlank(lBugT1, extraHigh));
    level.at(57).wave(rightFlank(mBugT2, 6, extraHigh));
    level.at(58).wave(leftFlank(fly, extraHigh));

    // Fills the gap between dashNow and dash, so a tick that uses all three sends bugs at once,
    // after half a second and after a full one.
    const StreamPace dashSoon{.speed = extraHigh, .every = 500ms};
    level.during(65, 95).stream("1path", {eggyBug}, dash).stream("2path", {ironBug}, dashSoon);
    level.during(65, 95).stream("2path", {mBug}, dash).stream("LinearPath", {mBugT2}, dashNow);

    level.at(100).tank(240, {.speed = 25, .reverseSpeed = 15}).tank(70, {.speed = 25, .reverseSpeed = 15});
    level.during(104, 157).stream("1path", {lBugT1}, march);
    level.during(104, 157).stream("2path", {lBugT2}, {.speed = high, .every = 500ms});
    level.during(145, 157).stream("2path", {fly}, {.speed = high, .every = 700ms});

    level.during(166, 198).even().stream("1path", {lBugT1}, march).stream("1path", {lBugT2}, march);
    level.at(167).tank(240, {.speed = 25, .reverseSpeed = 6}).tank(70, {.speed = 25, .reverseSpeed = 6});
    level.during(180, 198).even().stream("2path", {mBugT2}, dashSoon).stream("3path", {mBug}, dash);
    level.during(180, 198).even().stream("2path", {sardeen}, marchNow);

    level.at(200).earthquake(30s);
    // The point is drawn while the script is being built, not when tick 201 comes.
    level.at(201).mushroom(level.draw(upperBed));
    level.during(202, 230).stream("2path", {eggyBug}, strollNow).stream("2path", {lBugT1}, strollNow);
    level.at(220).mushroom(level.draw(lowerBed));
    level.during(225, 230).jumper(jumberBug, 3);
    level.at(231).checkIfWon(1s);
}

}  // namespace zandor
