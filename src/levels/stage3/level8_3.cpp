#include "levels/stage3/garden.h"

namespace zandor {

/// Level 3 by night: the flies hold back for a longer, faster ending.
void level8_3(Script& level) {
    level3_3(level);
    level.setLength(155);
    level.atStart().night(moonlight);

    level.from(92).clear();
    const Cue mothers = level.during(92, 122);
    mothers.every(3).stream("2path", {mBug, ironBug, lBugT1, lBugT2, mBugT2}, amble);
    mothers.except(mothers.every(3)).stream("2path", {motherBug6Childs}, amble);

    level.during(123, 153).every(3).stream("2path", {ironBug, mBugT2}, dash);
    level.during(123, 153).every(3).stream("2path", {fly, flyT2}, march);
    level.at(154).checkIfWon(2s);
}

}  // namespace zandor
