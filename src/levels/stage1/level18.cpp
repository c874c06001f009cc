/*
 * Covers nearly the whole clock with streams, dividing the seconds between kinds by span, by even
 * and odd, or by exclusion. Where two kinds alternate, their spans must stay equal and their
 * parities opposite, or seconds fall empty or double up.
 */
#include "levels/stage1/paces.h"
#include "levels/stage1/stage1.h"

namespace zandor {

/// Something sets out nearly every second, and ever faster.
void level18(Script& level) {
    level.setUp({.room = livingRoom, .length = 143});
    level.place({addWhiteCarpet, addPilow});

    level.during(1, 20).stream("2path", {lBugT1}, briskSingles);
    level.during(21, 30).stream("2path", {mBug}, briskSingles);
    level.during(21, 30).stream("1path", {toyBug}, {.speed = extraHigh, .every = 100ms});
    // Second 5 lies in the first stream's span and 22 in the second's, so these bugs arrive among
    // others.
    level.at(5, 22).stream("1path", {invisibleBug}, {.speed = slow, .every = 100ms});

    level.during(33, 63).stream("2path", {lBugT2}, {.speed = high, .every = 700ms});
    level.during(33, 63).stream("1path", {invisibleBug}, {.speed = high, .every = 100ms});

    level.during(65, 95).even().stream("2path", {lBugT2}, {.speed = high, .every = 10ms});
    level.during(65, 95).odd().stream("2path", {mBug}, {.speed = high, .every = 10ms});
    level.from(96).wave(Wave_37());
    level.at(100).wave(Wave_27(fly, invisibleBug, fly, extraHigh, 4));

    level.during(105, 118).even().stream("2path", {lBugT2}, suddenSingles);
    level.during(105, 118).odd().stream("2path", {mBug}, suddenSingles);

    // Every fifth second belongs to the invisible bugs.
    Cue unseen = level.during(120, 140).every(5);
    // The cue is kept in a variable so that the two streams below can leave out exactly its
    // seconds: 120, 125, 130, 135 and 140.
    unseen.stream("2path", {invisibleBug}, suddenSingles);
    // Drops 125. The spans here and below leave a hole at 130, which belongs to the cue above.
    level.during(121, 129).except(unseen).stream("1path", {mBug}, suddenSingles);
    level.during(131, 141).except(unseen).stream("2path", {lBugT2, fly}, suddenSingles);
    level.at(142).checkIfWon(1s);
}

}  // namespace zandor
