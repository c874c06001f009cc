/*
 * Registers the level's cues around two slow effects, an earthquake from 40 and a nightfall from
 * 86, with streams timed against both. The night's look comes from a table of three bands derived
 * from the shared moonlight. One cue is kept in a variable at the end so that several streams fall
 * on the same ticks.
 */
#include "levels/stage3/garden.h"

namespace zandor {
namespace {

/// No light is left in the top third.
constexpr NightBands moonset{{{.lightSpot = false}, moonlight[1], moonlight[2]}};

}  // namespace

/// The last evening: a long earthquake, and then a dusk that deepens for a minute and a half.
void level19_3(Script& level) {
    level.setUp({.room = garden, .length = 233});
    level.place({addTreeBranch});

    level.during(0, 30).even().stream("3path", {invisibleBug}, dash);
    level.during(16, 30).even().jumper(jumberBug, 3).stream("3path", {fly}, dash);
    level.at(35).tank(160, {.speed = 20, .reverseSpeed = 5});

    level.at(40).earthquake(40s);
    level.during(51, 84).every(3).stream("4path", {mBugT2}, dash).stream("3path", {lBugT1}, dash);
    level.during(51, 84).every(3).stream("6path", {ironBug}, marchNow);

    // The change takes 90s, and 86 plus 90 gives 176, the tick at which the slow crawlers below
    // begin. Moving either means moving the other.
    level.at(86).night(moonset, 90s);
    level.during(87, 114).every(3).stream("3path", {mBugT2}, dash).stream("2path", {lBugT1}, marchNow);
    level.at(122).tank(240, {.speed = 25, .reverseSpeed = 6}).tank(70, {.speed = 25, .reverseSpeed = 6});
    level.at(128).stream("3path", {mBug}, march).stream("2path", {lBugT2}, marchNow);
    level.during(139, 165).stream("2path", {eggyBug}, dash).stream("2path", {mBug}, dash);
    level.during(140, 164).even().line({155, -5}, robotBug, {.speed = 70ms, .every = 800ms});
    level.during(140, 164).even().stream("LinearPath", {mBugT2}, dashNow);

    // In full darkness the crawlers slow down.
    level.at(172).mushroom(level.draw(upperBed));
    level.during(176, 200)
        .every(4)
        .stream("2path", {eggyBug}, strollNow)
        .stream("2path", {lBugT1}, strollNow);
    level.during(180, 200).jumper(jumberBug, 3);

    // Each stream added to this cue shares its ticks: 204, 208, 212 and so on. The smoke bugs
    // below come every sixth tick and so join them at 204, 216 and 228.
    Cue finale = level.during(204, 228).every(4);
    finale.stream("1path", {eggyBug}, strollNow).stream("2path", {invisibleBug}, strollNow);
    finale.stream("LinearPath", {robotBug}, strollNow).stream("2path", {fly}, strollNow);
    level.during(204, 228).every(6).path(p97, smokeBug, {.speed = high, .every = 1ms});
    level.at(231).checkIfWon(1s);
}

}  // namespace zandor
