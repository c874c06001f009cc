/*
 * Keeps the table of the 60 story levels and turns a level number into its label, its scene name
 * or its row. The rows stand in order of level number without a gap, because the lookup uses the
 * number as a position and never compares it with the row's own `number`. A row inserted, dropped
 * or moved would therefore give later levels the wrong coins and tools. A tool written without
 * braces, such as `Hammer`, becomes a `ToolAllowance` with the default `maxCount` of 1. The labels
 * and scene names come from the stage arithmetic alone and do not touch the table.
 */
#include "core/game/levelsdata.h"

namespace zandor {
namespace {

using enum Tool;

// clang-format off
const std::vector<LevelEntry> levels{
    // The living room
    {1, 0, {}},
    {2, 0, {}},
    {3, 0, {}},
    {4, 10, {Hammer}},
    {5, 10, {Hammer}},
    {6, 10, {Hammer}},
    {7, 20, {Hammer, Racket}},
    {8, 20, {Hammer, Racket}},
    {9, 30, {Hammer, Racket, Capsule}},
    {10, 30, {Hammer, Racket, Capsule}},
    {11, 30, {Hammer, Racket, Capsule}},
    {12, 120, {Hammer, Racket, {Spray, 1}}},
    {13, 120, {Hammer, Racket, {Spray, 1}}},
    {14, 200, {Hammer, Racket, Capsule, {Spray, 1}, {Saw, 1}}},
    {15, 200, {Hammer, Racket, Capsule, {Spray, 1}, {Saw, 1}}},
    {16, 280, {Hammer, Racket, Capsule, {Spray, 1}, {Saw, 2}, {Fire, 1}}},
    {17, 350, {Hammer, Racket, {Fire, 2}, {Radar, 1}}},
    {18, 410, {Hammer, Racket, Capsule, {Fire, 2}, {Radar, 2}}},
    {19, 570, {Hammer, Racket, Capsule, {Fire, 2}, {Radar, 2}, {Saw, 3}}},
    {20, 570, {Hammer, Racket, {Fire, 3}, {Saw, 3}, {Spray, 3}}},
    // The kitchen
    {21, 350, {Hammer, Racket, Capsule, {Fire, 2}, {Radar, 1}, {Saw, 3}, {Spray, 2}}},
    {22, 500, {Hammer, Racket, {Fire, 2}, {Saw, 3}, {Spray, 3}}},
    {23, 550, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}}},
    {24, 550, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}}},
    {25, 410, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife}},
    {26, 550, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife}},
    {27, 410, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}}},
    {28, 410, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}}},
    {29, 335, {Hammer, Racket, {Fire, 1}, {Saw, 1}, {Spray, 1}, Knife, {Poison, 7}, {Radar, 1}}},
    {30, 660, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}, {Ice, 2}}},
    {31, 600, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}, {Ice, 3}}},
    {32, 755, {Hammer, Racket, Capsule, {Fire, 4}, {Saw, 4}, {Spray, 4}, Knife, {Poison, 7}, {Ice, 4}}},
    {33, 600, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}, {Ice, 3},
               Remote}},
    {34, 650, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}, {Ice, 3},
               {Radar, 1}}},
    {35, 670, {Hammer, Racket, Capsule, {Fire, 3}, {Saw, 4}, {Spray, 2}, Knife, {Poison, 7}, {Ice, 3},
               Remote}},
    {36, 900, {Hammer, Racket, Capsule, {Fire, 3}, {Saw, 4}, {Spray, 3}, Knife, {Poison, 7}, {Ice, 4},
               Remote}},
    {37, 460, {Hammer, Racket, {Ice, 4}, {Electricity, 1}}},
    {38, 900, {Hammer, Racket, Capsule, {Ice, 5}, {Electricity, 4}}},
    {39, 810, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, Knife, {Poison, 7}, {Ice, 3},
               Remote, {Electricity, 3}}},
    {40, 890, {Hammer, Racket, {Fire, 3}, {Saw, 5}, {Spray, 3}, {Poison, 5}, {Ice, 3}, {Electricity, 3}}},
    // The garden
    {41, 365, {Hammer, Racket, {Poison, 7}, {Ice, 3}}},
    {42, 490, {Hammer, Racket, Capsule, {Poison, 5}, {Ice, 3}, {Electricity, 1}, {Bomb, 3}}},
    {43, 570, {Hammer, Racket, Capsule, {Poison, 5}, {Ice, 3}, {Electricity, 1}, {Bomb, 5}}},
    {44, 600, {Hammer, Racket, Capsule, {Poison, 5}, {Ice, 3}, {Electricity, 1}, {Bomb, 5}, {Radar, 1}}},
    {45, 560, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}}},
    {46, 580, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}, Remote}},
    {47, 440, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}}},
    {48, 470, {Hammer, Racket, Capsule, {Fire, 1}, {Saw, 3}, {Spray, 1}, {Poison, 5}, {Ice, 3},
               {Electricity, 1}, {Bomb, 5}, NightRadar}},
    {49, 680, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}, NightRadar, {Radar, 1}}},
    {50, 890, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}, NightRadar}},
    {51, 740, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}}},
    {52, 590, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}, Remote}},
    {53, 570, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}, {Mine, 2}}},
    {54, 670, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}, {Mine, 2}}},
    {55, 840, {Hammer, Racket, Capsule, {Fire, 3}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}}},
    {56, 840, {Hammer, Racket, Capsule, {Fire, 3}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
               {Electricity, 3}, {Bomb, 5}}},
    {57, 1370, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
                {Electricity, 3}, {Bomb, 5}, {SpyBug, 4}}},
    {58, 1120, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
                {Electricity, 3}, {Bomb, 5}, {SpyBug, 3}, {Laser, 1}}},
    {59, 1150, {Hammer, Racket, Capsule, {Fire, 2}, {Saw, 3}, {Spray, 2}, {Poison, 5}, {Ice, 3},
                {Electricity, 3}, {Bomb, 5}, {SpyBug, 2}, {Laser, 1}, {NightRadar, 2}, {Radar, 2}}},
    {60, 1220, {Hammer, Racket, Capsule, {Fire, 4}, {Saw, 3}, {Spray, 4}, {Poison, 5}, {Ice, 3},
                {Electricity, 3}, {Bomb, 5}, {Laser, 3}}},
};
// clang-format on

}  // namespace

// Both parts count from 1, which is why the helpers take 1 off before they divide and add it again
// afterwards. Level 20 gives 19 / 20 + 1 = 1 and 19 % 20 + 1 = 20, so "1-20", while level 21 gives
// "2-1". The number is not checked: 0 would come out as "1-0".
std::string levelLabel(int level) {
    return std::to_string(stageOf(level)) + "-" + std::to_string(levelWithinStage(level));
}

// The number in the name starts again at 1 on each stage, so a later stage is added after an
// underscore to keep the names apart. Level 20 is "level20", level 21 is "level1_2" and level 60
// is "level20_3".
std::string levelSceneName(int level) {
    const std::string name = "level" + std::to_string(levelWithinStage(level));
    // Integer division rounds towards zero, so the negative mode numbers count as stage 1 and get
    // no suffix: -1 gives "level-1" and -2 gives "level-2".
    return stageOf(level) == 1 ? name : name + "_" + std::to_string(stageOf(level));
}

// Stage 2 gives "stage2levelselector". The stage is put in as it comes, with no check against
// `stageCount`.
std::string levelSelectorSceneName(int stage) {
    return "stage" + std::to_string(stage) + "levelselector";
}

// The caller must test for null, which is the answer for 0, for 61 and for the negative numbers of
// the two modes. A pointer to a row stays good until the program ends, because the table is
// constant and never grows.
const LevelEntry* getLevelDataByLevelNumber(int number) {
    // The range is tested first because `[]` does not check its index, and 0 - 1 would turn into a
    // huge unsigned one. Level 27 reads index 26. The limit is `lastLevel`, not the size of the
    // table, so raising `stageCount` or `levelsPerStage` calls for new rows as well.
    return number >= 1 && number <= lastLevel ? &levels[static_cast<std::size_t>(number - 1)] : nullptr;
}

}  // namespace zandor
