/*
 * Registers the level's cues as a series of assaults, with tank pairs at 45 and 120 and a long
 * earthquake from 171. Streams that share a tick are staggered by their pace, because `.every`
 * also sets how long a bug waits after the tick. The win check comes one tick after the last
 * flies' range ends.
 */
#include "levels/stage3/garden.h"

namespace zandor {

/// An army: tanks, columns of iron bugs, and half a minute of earthquake.
void level17_3(Script& level) {
    level.setUp({.room = garden, .length = 223});
    level.place({addTreeBranch});

    level.during(0, 20).even().stream("4path", {eggyBug}, dash);
    level.during(10, 20).even().stream("2path", {flyT2}, march);
    level.during(22, 25).stream("4path", {lBugT1}, dash).stream("3path", {fly}, march);
    level.during(28, 32).stream("4path", {mBug}, dash).stream("3path", {fly}, march);
    level.during(35, 40).jumper(jumberBug, 5).stream("4path", {fly_2h}, dashNow);

    // Eight bugs 300ms apart put 2.1s between the first and last of a column. Three columns make
    // 24 iron bugs on the left at 54, and five make 40 on the right at 57.
    const Pace file{.count = 8, .speed = high, .every = 300ms};
    level.at(45).tank(240, {.speed = 20, .reverseSpeed = 5}).tank(70, {.speed = 25, .reverseSpeed = 5});
    level.at(54).wave(columns(ironBug, {{50, file}, {70, file}, {90, file}}));
    level.at(57).wave(columns(ironBug, {{200, file}, {220, file}, {240, file}, {260, file}, {280, file}}));

    level.during(65, 93).stream("1path", {eggyBug}, dash).stream("2path", {ironBug}, dash);
    level.during(65, 93).stream("3path", {mBug}, dash);
    level.during(97, 103).stream("LinearPath", {mBugT2}, boltNow).stream("1path", {fly}, marchNow);
    level.during(104, 120).stream("1path", {lBugT1}, march).stream("1path", {lBugT2}, march);

    level.at(120).tank(240, {.speed = 30, .reverseSpeed = 6}).tank(70, {.speed = 30, .reverseSpeed = 6});
    level.during(133, 162).stream("1path", {lBugT1}, march);
    // Half a second's delay sets these off after the flies sent at once and before the bugs that
    // wait a full second.
    level.during(133, 162).stream("2path", {mBugT2}, {.speed = extraHigh, .every = 500ms});
    level.during(133, 162).stream("3path", {mBug}, dash).stream("1path", {fly_2h}, marchNow);

    level.at(171).earthquake(30s);
    level.during(172, 185).stream("LinearPath", {mBugT2}, dashNow).stream("2path", {lBugT1}, dashNow);
    level.during(186, 198).even().stream("1path", {sardeen}, dashNow).stream("2path", {eggyBug}, dashNow);
    // Falls 29 ticks into the 30s earthquake, so the flies and mothers that follow have a short
    // cut.
    level.at(200).hole(burrowMouth, 3s, {burrowExit});
    level.during(202, 220).even().stream("2path", {fly_2h}, dashNow);
    level.during(204, 219).every(3).stream("3path", {motherBug6Childs}, strollNow);
    level.at(221).checkIfWon(1s);
}

}  // namespace zandor
