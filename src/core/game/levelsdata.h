#pragma once

#include <string>
#include <vector>

#include "core/game/tool.h"

namespace zandor {

inline constexpr int stageCount = 3;
inline constexpr int levelsPerStage = 20;
inline constexpr int lastLevel = stageCount * levelsPerStage;

inline constexpr int mostStars = 3;
inline constexpr int starsPerStage = mostStars * levelsPerStage;
/// With this many stars on a stage, its boss is fought with extra lives.
inline constexpr int starsForBonus = 55;

/// Story levels are numbered from 1 to `lastLevel`; the two modes have numbers of their own.
inline constexpr int endlessModeNumber = -1;
inline constexpr int childModeNumber = -2;

constexpr int stageOf(int level) {
    return (level - 1) / levelsPerStage + 1;
}

constexpr int levelWithinStage(int level) {
    return (level - 1) % levelsPerStage + 1;
}

constexpr int firstLevelOf(int stage) {
    return (stage - 1) * levelsPerStage + 1;
}

constexpr int lastLevelOf(int stage) {
    return stage * levelsPerStage;
}

constexpr bool isBossLevel(int level) {
    return level > 0 && level % levelsPerStage == 0;
}

/// Such as "2-7" for level 27.
std::string levelLabel(int level);
/// Such as "level7" for level 7 and "level7_2" for level 27.
std::string levelSceneName(int level);
std::string levelSelectorSceneName(int stage);

struct ToolAllowance {
    /// The most charges that the shop sells; it means nothing for an unlimited tool.
    ToolAllowance(Tool tool, int most = 1) : name(tool), maxCount(most) {}

    Tool name;
    int maxCount;
};

/// What the shop offers before a story level.
struct LevelEntry {
    int number = 0;
    int coinsCount = 0;
    std::vector<ToolAllowance> avialableTools;
};

/// Null for anything but a story level.
const LevelEntry* getLevelDataByLevelNumber(int number);

}  // namespace zandor
