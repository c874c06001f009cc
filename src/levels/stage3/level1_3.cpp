#include "levels/stage3/garden.h"

namespace zandor {

/// Out on the open lawn: spiders first, then mothers with six young each.
void level1_3(Script& level) {
    level.setUp({.room = garden, .length = 123});

    level.during(3, 21).every(3).stream("2path", {mBug}, hurry);
    level.during(24, 60).every(3).stream("3path", {mBug, mBugT2}, dash);
    level.during(46, 60).even().stream("1path", {fly}, march);

    level.during(65, 85).every(5).line(alongTheTop, motherBug6Childs, {.speed = slow, .every = 1ms});
    level.from(91).wave(Wave_3(motherBug6Childs, 200ms));
    level.during(98, 120).even().line(alongTheTop, motherBug6Childs, {.speed = 80ms, .every = 1ms});
    level.during(98, 120).even().stream("2path", {fly}, march);
    level.at(122).checkIfWon(1s);
}

}  // namespace zandor
