#include "levels/stage3/garden.h"

namespace zandor {

/// Level 2 by night, with fewer flies at the end.
void level7_3(Script& level) {
    level2_3(level);
    level.atStart().night(moonlight);

    level.during(130, 140).clear().stream("3path", {mBug}, dashNow);
    level.during(130, 140).stream("2path", {fly}, {.speed = {high, 170ms}, .every = 1s});
}

}  // namespace zandor
