#include "levels/stage3/garden.h"

namespace zandor {

/// The tanks roll early; then the ground shakes, and opens a short cut for the crawlers.
void level13_3(Script& level) {
    level.setUp({.room = garden, .length = 185});
    level.place({addTreeBranch});

    level.during(0, 15).every(3).stream("3path", {ironBug}, march);
    level.during(18, 39).every(3).stream("3path", {fly}, march);
    level.during(44, 66).even().stream("2path", {lBugT2}, march);
    level.at(18).tank(150);
    level.at(24, 46).tank(240);
    level.at(24, 50).tank(70);

    level.at(75).earthquake(2s);
    level.at(77).hole({70, 100}, 3s, {{200, 300}});
    level.during(78, 100).even().stream("5path", {lBugT1}, stroll);

    // Ever tougher crawlers, under a steady cover of flies.
    level.during(102, 120).even().stream("3path", {lBugT1, lBugT2}, march);
    level.during(122, 140).even().stream("3path", {mBug, lBugT2}, march);
    level.during(142, 160).even().stream("3path", {mBugT2, lBugT1}, march);
    level.during(162, 180).even().stream("2path", {ironBug}, march);
    level.during(102, 180).every(3).stream("2path", {fly}, march);
    level.at(182).checkIfWon(1s);
}

}  // namespace zandor
