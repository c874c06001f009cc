#include "levels/stage3/garden.h"

namespace zandor {

/// Level 4 by night: spiders in place of the iron bugs, and a last rush of invisible ones.
void level9_3(Script& level) {
    const Mushrooms mushrooms{level.draw(upperBed), level.draw(lowerBed)};
    level4Among(mushrooms, level);
    level.setLength(148);
    level.atStart().night(moonlight);

    level.during(33, 50).clear().stream("3path", {fly, lBugT1}, {.speed = {140ms, 200ms}, .every = 1s});
    level.during(36, 48).every(4).stream("LinearPath", {motherBug6Childs}, {.speed = 140ms, .every = 1s});
    level.during(54, 66).even().clear().stream("3path", {lBugT1, lBugT2, mBug}, march);
    level.during(69, 80).clear().jumper(jumberBug, 5);

    level.from(111).clear();
    level.at(111).route(doublingBack(mushrooms), mBug, {.count = 4, .every = 1700ms});
    level.during(122, 146).even().stream("4path", {invisibleBug}, dashNow);
    level.during(139, 146).stream("2path", {fly}, marchNow);
    level.at(147).checkIfWon(1s);
}

}  // namespace zandor
