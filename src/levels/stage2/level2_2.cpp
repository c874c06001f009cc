/*
 * Schedules a kitchen level of 162 ticks that moves from streams and waves to long walks with many
 * short stops. The walks are constants made of points, some with a pause and a speed of their own,
 * others sharing one pause per group. level2_2 sends the short ones early and the long ones from
 * 111 on, where several overlap. The check for a win near the end has a longer delay than a level
 * with short routes would need.
 */
#include "levels/stage2/stage2.h"

namespace zandor {
namespace {

const Route boardThenRightSide = from(132, -1).pace(0.2).via({{89, 81}, {246, 222}}, 0.5s).to(246, 485);
const Route boardThenLeftCorner = from(2, 0).pace(0.2).via({{62, 98}, {120, 282}}, 0.5s).to(8, 494);
const Route wallToWall = from(166, -1).pace(0.2).via({{284, 142}, {44, 306}}, 0.3s).to(186, 504, 0.3);
// A point may carry its own pause and then its own speed. This walk begins at 0.1, takes the
// general 0.2 in the middle and ends at 0.3. The exit is the last point of via(), with a pause of
// 0s, so no to() follows.
const Route gatheringSpeed =
    from(17, 0).pace(0.2).via({{60, 98, 0.3s, 0.1}, {61, 190, 0.3s}, {228, 309, 0.3s}, {249, 485, 0s, 0.3}});
const Route zigzagFromTheLeft =
    from(0, -1).pace(0.3).via({{157, 169}, {21, 274}, {173, 342}}, 1s).to(20, 492, 0.4);
// The pauses stand at the points here because one leg needs a speed of its own, 0.2 towards (225,
// 248). The shared 1s of zigzagFromTheLeft leaves no place for that.
const Route zigzagFromTheRight =
    from(316, 0).pace(0.3).via({{65, 192, 1s}, {225, 248, 1s, 0.2}, {45, 364, 1s}}).to(285, 498, 0.4);
// Twenty stops whose pauses add up to 5.8s: 0.6, 2.5, 0.6, 1.6, 0.3 and 0.2 for the six groups.
// The second pace() speeds up the last three legs to 0.5.
const Route ramble = from(156, 0)
                         .pace(0.3)
                         .via({{88, 81}, {165, 106}, {58, 101}, {96, 160}, {21, 125}, {49, 197}}, 0.1s)
                         .via({{136, 201, 1s}, {69, 261, 1s}, {118, 261, 0.2s}, {201, 206, 0.3s}})
                         .via({{250, 165, 0.1s, 0.4}, {277, 198, 0.5s, 0.5}})
                         .via({{260, 229, 1s}, {265, 281, 0.1s}, {177, 308, 0.5s}})
                         .via({{177, 354}, {100, 350}, {40, 364}}, 0.1s)
                         .pace(0.5)
                         .via({{138, 396}, {93, 417}}, 0.1s)
                         .to(93, 485);
// Fewer stops than ramble but longer ones: eleven, with 8.3s of waiting in all.
const Route fidgetDownTheRight = from(206, 0)
                                     .pace(0.3)
                                     .via({{277, 37, 1s}, {197, 50, 1s}, {280, 82, 0.1s}})
                                     .via({{222, 98}, {294, 150}, {300, 274}}, 1s)
                                     .via({{268, 322, 0.1s}, {196, 368, 1s}, {261, 388, 1s}})
                                     .via({{296, 362, 0.1s, 0.4}, {289, 414, 1s, 0.4}})
                                     .to(234, 481, 0.5);
const Route fidgetUnderTheBoard = from(129, 1)
                                      .pace(0.3)
                                      .via({{132, 100, 0.5s}, {86, 82, 1s}, {94, 122, 0.1s}, {54, 98, 1s}})
                                      .via({{44, 257}, {126, 341}}, 0.1s)
                                      .to(92, 492, 0.4);
// There is no pace() here, so each point brings its own speed, and a point added to the list needs
// one as well.
const Route dartDownTheRight = from(0, 22)
                                   .via({{197, 36, 0.9s, 0.4}, {282, 133, 0.5s, 0.3}, {208, 180, 0.4s, 0.5}})
                                   .via({{280, 244, 0.5s, 0.5}, {212, 304, 0.2s, 0.3}, {276, 348, 1s, 0.5}})
                                   .to(260, 485, 0.3);

}  // namespace

/// Mothers and flies, and then long zigzags full of short stops.
void level2_2(Script& level) {
    level.setUp({.room = kitchen, .length = 162});
    level.place({addCutBoard});

    level.during(1, 9).odd().stream("3path", {mBug}, {.speed = extraHigh, .every = 1s});
    level.from(12).wave(Wave_38(fly, toyBug));
    level.at(16).routes({boardThenRightSide, boardThenLeftCorner}, mBug, {.count = 2, .every = 800ms});
    // at() takes single ticks, so the mothers come at 20, 28 and 32 and not in between.
    level.at(20, 28, 32).stream("LinearPath", {motherBug2Childs}, {.speed = high, .every = 1s});
    level.during(21, 36).every(3).stream("4path", {fly}, {.speed = extraHigh, .every = 1s});
    level.from(38).wave(Wave_39(motherBug2Childs, mBug, fly));

    // 50 is not a multiple of 4, so the tick to count from is given as well: 50, 54, 58 and so on
    // towards 94.
    level.during(50, 94).every(4, 50).stream("2path", {fly},
                                             {.count = 2, .speed = {extraHigh, high}, .every = 1s});
    level.at(80).route(wallToWall, mBug, {.count = 2, .every = 2s});
    level.at(80).route(gatheringSpeed, mBug, {.count = 2, .every = 1s});
    level.during(96, 110).even().stream("2path", {motherBug2Childs}, {.speed = high, .every = 10ms});

    // Six bugs two seconds apart set out from 111 to 121. The zigzag from the right runs at the
    // same time, so the two streams weave through each other.
    level.at(111).route(zigzagFromTheLeft, lBugT1, {.count = 6, .every = 2s});
    level.at(111).route(zigzagFromTheRight, lBugT2, {.count = 6, .every = 2s});
    level.at(118, 121).stream("3path", {fly}, {.speed = high, .every = 10ms});
    // Eight bugs two seconds apart keep coming until 139, so this walk overlaps the one that
    // starts at 128 and sends its last bug at 138.
    level.at(125).route(ramble, lBugT1, {.count = 8, .every = 2s});
    level.at(128).route(fidgetDownTheRight, lBugT1, {.count = 6, .every = 2s});
    level.at(145).route(fidgetUnderTheBoard, lBugT1, {.count = 3, .every = 4s});
    level.at(145).route(dartDownTheRight, mBug, {.count = 4, .every = 2s});
    level.at(155).stream("3path", {fly}, {.speed = extraHigh, .every = 10ms});
    // The last flies start at 155. Change the walks above, and this tick and the length of 162
    // have to leave room for them.
    level.at(160).checkIfWon(4s);
}

}  // namespace zandor
