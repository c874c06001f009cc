/*
 * Holds the design of the endless game as two constant tables: the ranks, and the streams that
 * include toys. A stream entry joins a path name, the kinds that may come along it and a duration
 * in milliseconds. Each rank combines such entries with score and time settings, and all but the
 * last also list waves, each paired with a number. Both tables are built on first use and handed
 * out by constant reference, so callers share one copy and cannot alter it.
 */
#include "bugs/endless/ranks.h"

namespace zandor {
namespace {

// Each group stores references to kinds defined in another source file. Taking a reference does
// not read the object, so it does not matter which file's constants are initialised first. Copying
// a group into a table copies the references too, and they still lead to the same kinds.
const BugKinds group1{lBugT1, lBugT2};
const BugKinds group2{fly, flyT2};
const BugKinds group3{mBug, invisibleBug};
// Despite its name this has no kind from `group2`: it joins `mBug` from `group3` with `lBugT1`
// from `group1`.
const BugKinds group2_3{mBug, lBugT1};
// One kind from each of the two groups, not all four.
const BugKinds group1_2{lBugT1, fly};
// The toy is mixed with an ordinary bug, so a stream that uses this group can also bring something
// that does cost a life when it escapes.
const BugKinds groupToy{lBugT1, toyBug};

// Wraps a plain wave as a timed one with a single entry at 0. The table needs timed waves: results
// such as that of `Wave_20` go in as they are, while those of `Wave_6` or `wave_9_2` have to pass
// through here.
TimedWave atOnce(const Wave& wave) {
    return {{0, wave}};
}

}  // namespace

// The order is the order of the ranks, with Rank 1 at index 0. From one rank to the next
// `scoreTomMoveFrom` never falls, going from 360 to 850, and `timeToAdd` never rises, going from
// 10 to 3. Ranks 8 and 9 alone set `timeToCallPer`, and Rank 10 gives no waves; whatever a rank
// leaves out keeps its default.
const std::vector<EndlessRank>& endlessRanks() {
    // A local static is built once, when the first call arrives, and the language makes other
    // threads wait until it is complete. The returned reference therefore stays good for later
    // calls.
    static const std::vector<EndlessRank> ranks{
        // Rank 1
        {.scoreTomMoveFrom = 360,
         .timeToAdd = 10,
         .random = {{"LinearPath", {lBugT1}, 250ms},
                    {"LinearPath", {lBugT1}, 150ms},
                    {"LinearPath", group1, 50ms},
                    {"1path", {lBugT2}, 150ms},
                    {"2path", group1, 250ms},
                    {"2path", group1, 150ms}},
         .waves = {{atOnce(Wave_6(lBugT1, lBugT2)), 4},
                   {atOnce(Wave_7(lBugT1, fly)), 4},
                   {atOnce(Wave_8(lBugT2, fly)), 12}}},
        // Rank 2
        {.scoreTomMoveFrom = 600,
         .timeToAdd = 8,
         .random = {{"1path", {fly}, 250ms},
                    {"1path", group2, 150ms},
                    {"2path", {mBug}, 250ms},
                    {"2path", group1, 150ms},
                    {"LinearPath", {flyT2}, 180ms},
                    {"3path", {fly}, 250ms}},
         .waves = {{atOnce(Wave_32(150ms)), 9},
                   {atOnce(Wave_14(fly, 150ms, 4)), 10},
                   {atOnce(Wave_16(flyT2)), 6}}},
        // Rank 3
        {.scoreTomMoveFrom = 600,
         .timeToAdd = 8,
         .random = {{"LinearPath", {mBug}, 230ms},
                    {"2path", {lBugT1, fly}, 200ms},
                    {"1path", {mBug}, 210ms},
                    {"3path", group3, 150ms},
                    {"1path", {invisibleBug}, 200ms}},
         .waves = {{atOnce(Wave_21(mBug, flyT2, mBug, 150ms)), 9},
                   {atOnce(Wave_22(mBug, fly, 150ms, 3, 500ms)), 5},
                   {atOnce(Wave_11(lBugT1, fly)), 10}}},
        // Rank 4
        {.scoreTomMoveFrom = 650,
         .timeToAdd = 7,
         .random = {{"2path", {lBugT2}, 100ms},
                    {"2path", {flyT2, invisibleBug}, 130ms},
                    {"3path", group1, 140ms},
                    {"4path", group2, 150ms},
                    {"2path", {mBug}, 150ms}},
         .waves = {{Wave_20(mBug, flyT2, 250ms), 10}, {Wave_26(), 11}}},
        // Rank 5
        {.scoreTomMoveFrom = 700,
         .timeToAdd = 7,
         .random = {{"1path", {mBug}, 100ms},
                    {"2path", {flyT2, invisibleBug}, 140ms},
                    {"LinearPath", {lBugT1}, 100ms},
                    {"5path", group2, 150ms},
                    {"4path", group1, 150ms},
                    {"3path", group2_3, 100ms},
                    {"LinearPath", {lBugT1}, 100ms}},
         .waves = {{Wave_15(fly, invisibleBug, fly), 16}, {Wave_30(lBugT1, mBug, 150ms), 8}}},
        // Rank 6
        {.scoreTomMoveFrom = 700,
         .timeToAdd = 6,
         .random = {{"LinearPath", {mBug}, 100ms},
                    {"2path", group1, 100ms},
                    {"1path", {fly}, 100ms},
                    {"3path", {lBugT1}, 170ms},
                    {"4path", {lBugT2}, 150ms},
                    {"5path", {flyT2}, 150ms},
                    {"1path", {invisibleBug}, 200ms}},
         .waves = {{Wave_33(), 7}, {Wave_34(), 12}, {Wave_35(), 8}}},
        // Rank 7
        {.scoreTomMoveFrom = 750,
         .timeToAdd = 6,
         .random = {{"1path", {mBug}, 150ms},
                    {"2path", {flyT2, mBug}, 150ms},
                    {"3path", {fly}, 120ms},
                    {"2path", {flyT2}, 100ms},
                    {"4path", group1, 100ms},
                    {"5path", group1_2, 110ms},
                    {"2path", {mBug}, 100ms},
                    {"6path", {flyT2}, 150ms}},
         .waves = {{Wave_40(lBugT1, fly, mBug), 10},
                   {Wave_42(flyT2, mBug, flyT2), 7},
                   {Wave_43(mBug, fly, mBug), 5}}},
        // Rank 8
        {.scoreTomMoveFrom = 800,
         .timeToAdd = 6,
         .timeToCallPer = 2,
         .random = {{"4path", {lBugT2, lBugT1}, 110ms},
                    {"3path", {fly}, 100ms},
                    {"5path", {lBugT2}, 110ms},
                    {"2path", {invisibleBug}, 150ms},
                    {"3path", {mBugT2}, 150ms},
                    {"5path", group2, 100ms},
                    {"6path", {fly, mBugT2}, 180ms}},
         .waves = {{Wave_19(), 16}, {Wave_35(), 7}, {wave_8_1(), 13}}},
        // Rank 9
        {.scoreTomMoveFrom = 800,
         .timeToAdd = 5,
         .timeToCallPer = 2,
         .random = {{"4path", {mBug}, 120ms},
                    {"6path", {lBugT1}, 110ms},
                    {"5path", {flyT2}, 110ms},
                    {"6path", {lBugT2}, 110ms},
                    {"2path", {lBugT1, invisibleBug}, 100ms},
                    {"3path", {fly}, 100ms}},
         .waves = {{Wave_34(), 10}, {wave_9_1(), 13}, {atOnce(wave_9_2()), 7}}},
        // Rank 10
        {.scoreTomMoveFrom = 850,
         .timeToAdd = 3,
         .random = {{"6path", {flyT2}, 110ms},
                    {"5path", {mBugT2}, 100ms},
                    {"5path", group1, 100ms},
                    {"6path", {lBugT1}, 100ms},
                    {"3path", {motherBug2Childs}, 100ms},
                    {"6path", {mBug}, 90ms},
                    {"5path", {lBugT2, lBugT1}, 100ms},
                    {"6path", {ironBug}, 100ms}}},
    };
    return ranks;
}

// Half of the six entries use `groupToy`; the other three bring ordinary bugs only, so toys stay
// mixed with real targets.
const std::vector<StreamEntry>& toyStreams() {
    static const std::vector<StreamEntry> streams{
        {"1path", groupToy, 250ms}, {"1path", group2, 150ms},       {"2path", {mBug}, 250ms},
        {"2path", groupToy, 150ms}, {"LinearPath", {flyT2}, 180ms}, {"3path", groupToy, 250ms},
    };
    return streams;
}

}  // namespace zandor
