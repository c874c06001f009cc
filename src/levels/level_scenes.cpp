#include "levels/level_scenes.h"

#include "core/game/game.h"
#include "levels/scripted_level.h"
#include "levels/stage1/stage1.h"

namespace zandor {
namespace {

void addScriptedLevel(Game& game, const std::string& name, int number, LevelScript write) {
    game.platform.director.addScene(name, [&game, number, write](Node& view) {
        game.currentLevelNumber = number;
        Script script{game.platform.random};
        write(script);
        return std::make_unique<ScriptedLevel>(game, view, std::move(script));
    });
}

void addStage(Game& game, int stage, std::initializer_list<LevelScript> scripts) {
    int number = firstLevelOf(stage);
    for (const LevelScript script : scripts) {
        addScriptedLevel(game, levelSceneName(number), number, script);
        ++number;
    }
}

}  // namespace

void addLevelScenes(Game& game) {
    addStage(game, 1,
             {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11,
              level12, level13, level14, level15, level16, level17, level18, level19});
    addScriptedLevel(game, "level1Orig", 1, level1Orig);
}

}  // namespace zandor
