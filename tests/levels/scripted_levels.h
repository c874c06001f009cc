#pragma once

#include <string>
#include <vector>

#include "core/game/levelsdata.h"
#include "drive/headless_game.h"

namespace zandor {

/// The scene of every level that runs by the clock.
inline std::vector<std::string> scriptedLevels() {
    std::vector<std::string> scenes{"level1Orig"};
    for (int level = 1; level <= lastLevel; ++level) {
        if (!isBossLevel(level)) scenes.push_back(levelSceneName(level));
    }
    return scenes;
}

/// Opens the scene and lets its level run untouched, with lives enough never to lose; false when it
/// never ends.
inline bool runUntouched(HeadlessGame& game, const std::string& scene) {
    game.game.changeScene(scene);
    game.platform.settle();
    Level& level = *game.level();
    level.field.lives.setLives(100'000);
    return game.waitUntil([&] { return !level.field.gameIsActive(); }, 10min);
}

}  // namespace zandor
