#include "levels/stage3/garden.h"

namespace zandor {

/// Level 5 by night, without its last round of hide-and-seek.
void level10_3(Script& level) {
    level5_3(level);
    level.setLength(155);
    level.atStart().night(moonlight);

    level.during(3, 23).clear().stream("2path", {lBugT2, mBugT2}, dash);
    level.at(93).clear().route(allOverTheGarden(200), fly, {.count = 6, .every = 1200ms});
    level.during(101, 105).clear().wave(Wave_17(ironBug, mBug));
    level.at(154).clear().checkIfWon(1s);
}

}  // namespace zandor
