/*
 * Starts with close files on several paths, thins out to single bugs between 36 and 42, then
 * builds up again through a staggered relay to a last wave at 65. Paces that several files share
 * are named, so those files stay in step.
 */
#include "levels/stage1/stage1.h"

namespace zandor {

/// A pillow for the bugs to crawl under, and at the very end the first flies.
void level6(Script& level) {
    level.setUp({.room = livingRoom, .length = 75});
    level.place({addWhiteCarpet, addPilow});

    const Pace closeFile{.count = 4, .speed = high, .every = 700ms};
    // path() can be chained on one cue, so all three files start at second 1.
    level.at(1).path(p71, lBugT1, closeFile).path(p72, lBugT2, closeFile).path(p73, lBugT1, closeFile);
    level.at(1).path(p74_a, mBug, {.count = 2, .speed = slow, .every = 1s});
    level.at(10).path(p80, mBug, {.count = 2, .speed = high, .every = 2s});
    // Ten bugs at 1 s gaps run to about 19, which leaves a short pause before the wave at 21.
    level.at(10).path(p27, lBugT1, {.count = 10, .speed = high, .every = 1s});

    level.from(21).wave(Wave_45(mBug, lBugT1, lBugT2));
    level.from(27).wave(Wave_46(mBug, lBugT1));

    // Stragglers, one by one.
    level.at(36).path(p80, mBug, {.speed = slow, .every = 2s});
    level.at(36).path(p27, lBugT1, {.speed = high, .every = 1s});
    level.at(38).path(p73, lBugT1, {.speed = extraHigh, .every = 10ms});
    level.at(40).path(p80, lBugT1, {.speed = high, .every = 1500ms});
    level.at(41).path(p75, mBug, {.speed = high, .every = 1s});
    level.at(41).path(p76, mBug, {.speed = high, .every = 1s});
    level.at(42).line({240, 5}, lBugT2, {.speed = high, .every = 2s});

    // Three files share this 3 s gap and start at 47, 48 and 49, so together they release one bug
    // a second, from 47 to 61. Changing the gap or a start breaks the rhythm.
    const Pace relay{.count = 5, .speed = extraHigh, .every = 3s};
    level.at(47).path(p84, lBugT1, relay);
    level.at(48).path(p83, mBug, relay);
    level.at(48).path(p73, lBugT2, {.count = 2, .speed = extraHigh, .every = 500ms});
    level.at(49).path(p82, lBugT1, relay);

    level.from(65).wave(Wave_15(lBugT1, mBug, fly));
    level.at(65).checkIfWon(22s);
}

}  // namespace zandor
