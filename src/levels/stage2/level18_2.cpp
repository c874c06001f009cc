#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

/// Half of the iron wall: two deep columns, and a lone bug towards the middle.
Wave leftWing(Duration speed, Duration every) {
    return columns(ironBug, {{60, {4, speed, every}}, {110, {4, speed, every}}, {145, {1, speed, every}}});
}

Wave rightWing(Duration speed, Duration every) {
    return columns(ironBug, {{170, {1, speed, every}}, {205, {4, speed, every}}, {255, {4, speed, every}}});
}

/// Four abreast, with cans in the middle.
void rank(Cue ticks, const BugKind& flanks) {
    const Pace pace{.speed = 80ms, .every = 600ms};
    ticks.line({35, -5}, flanks, pace).line({120, -5}, sardeen, pace);
    ticks.line({195, -5}, sardeen, pace).line({280, -5}, flanks, pace);
}

}  // namespace

/// Cans and iron bugs, a fresh rank every second.
void level18_2(Script& level) {
    level.setUp({.room = kitchen, .length = 152});
    level.place({addCutBoard});

    level.during(1, 20).stream("2path", {mBug, mBugT2}, {.speed = extraHigh, .every = 1ms});
    level.during(22, 50).stream("LinearPath", {sardeen}, {.speed = extraHigh, .every = 1ms});
    level.during(31, 50).stream("2path", {fly}, {.speed = extraHigh, .every = 1ms});

    level.at(54).wave(leftWing(extraHigh, 1s)).wave(rightWing(extraHigh, 1s));
    level.at(60, 64).wave(leftWing(70ms, 600ms));
    level.at(62, 66).wave(rightWing(70ms, 600ms));
    level.at(64, 66).stream("4path", {fly}, {.speed = extraHigh, .every = 1ms});
    level.during(72, 95).stream("4path", {ironBug}, {.speed = extraHigh, .every = 1ms});

    rank(level.during(97, 112).odd(), sardeen);
    level.during(97, 112).even().wave(arrowhead(ironBug, 80ms));
    rank(level.during(115, 125).odd(), fly);
    level.during(115, 125).even().wave(arrowhead(fly, 80ms));

    level.during(130, 150).stream("1path", {mBugT2}, {.speed = extraHigh, .every = 1ms});
    level.at(151).checkIfWon(1s);
}

}  // namespace zandor
