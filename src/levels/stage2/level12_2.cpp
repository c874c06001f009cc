/*
 * Fills a level largely with streams, which send bugs on ticks within a window. A helper takes a
 * window and a list of turns and gives each entry its own share of the ticks, so the kinds
 * alternate instead of coming at once; the level calls it once for each of four rounds.
 */
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

// kind is a reference, so a Turn must not outlive the BugKind it names; speed may be left out of a
// list and is then extraHigh.
struct Turn {
    PathSelector paths;
    const BugKind& kind;
    Duration speed = extraHigh;
};

// Counts places from 1, so a list of three asks for turn(1, 3), turn(2, 3) and turn(3, 3); adding
// an entry thins out the ticks of the others.
void takeTurns(const Cue& ticks, std::initializer_list<Turn> turns) {
    int place = 0;
    for (const auto& [paths, kind, speed] : turns)
        ticks.turn(++place, static_cast<int>(turns.size()))
            .stream(paths, {kind}, {.speed = speed, .every = 2s});
}

}  // namespace

/// Kind after kind takes its turn, ever faster, with robots among them.
void level12_2(Script& level) {
    level.setUp({.room = kitchen, .length = 182});
    level.place({addCutBoard, addTomatoes});

    level.during(1, 20).stream("3path", {mBug, mBugT2}, {.speed = extraHigh, .every = 1s});
    level.at(10, 16).stream("LinearPath", {smokeBug}, {.speed = {high, slow}, .every = 2s});
    level.at(22).wave(Wave_41(mBug, mBugT2, flyT2, high));
    level.at(29).wave(Wave_21(mBug, robotBug, mBugT2, high));

    // Four rounds, each announced by a pair of ladybirds.
    level.at(36, 51, 63, 81).path(p73, lBugT1, {.count = 2, .speed = extraHigh, .every = 500ms});
    level.at(36).wave(Wave_22(ironBug, robotBug, extraHigh, 5, 800ms));
    takeTurns(level.during(44, 50).even(), {{"3path", ironBug, high}, {"3path", mBugT2}, {"3path", mBug}});
    takeTurns(level.during(52, 62).even(), {{"LinearPath", motherBug, high},
                                            {"2path", mBugT2},
                                            {"2path", mBug},
                                            {"2path", ironBug},
                                            {"2path", fly}});
    takeTurns(
        level.during(65, 80),
        {{"3path", motherBug, high}, {"3path", mBugT2}, {"3path", mBug}, {"5path", ironBug}, {"3path", fly}});
    takeTurns(level.during(82, 120), {{"LinearPath", motherBug, high},
                                      {"3path", mBugT2},
                                      {"3path", mBug},
                                      {"4path", ironBug},
                                      {"4path", lBugT1}});
    // Runs beside the last round and stops with it at 120, adding a pair of robots on every third
    // tick to whatever kind has its turn.
    level.during(84, 120).every(3).stream("LinearPath", {robotBug}, {.count = 2, .speed = 70ms, .every = 2s});

    level.during(122, 162).stream("4path", {fly, mBugT2}, {.speed = {extraHigh, 200ms}, .every = 1s});
    level.during(130, 160).every(10).stream("LinearPath", {robotBug}, {.speed = extraHigh, .every = 1s});
    level.during(165, 180).stream("3path", {fly, motherBug}, {.speed = high, .every = 1s});
    level.during(130, 180).every(10).path(p97, smokeBug, {.speed = 130ms, .every = 10ms});
    level.at(181).checkIfWon(1s);
}

}  // namespace zandor
