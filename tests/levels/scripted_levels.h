#pragma once

#include <string>
#include <vector>

#include "core/game/levelsdata.h"

namespace zandor {

/// The scene of every level that runs by the clock.
inline std::vector<std::string> scriptedLevels() {
    std::vector<std::string> scenes{"level1Orig"};
    for (int level = 1; level <= lastLevel; ++level) {
        if (!isBossLevel(level)) scenes.push_back(levelSceneName(level));
    }
    return scenes;
}

}  // namespace zandor
