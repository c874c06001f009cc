/*
 * Registers a scene for each story level with the director. Nothing is built at that point: the
 * stored functions run when a scene is opened, set the current level number, and then make a
 * scripted level or a boss fight. They hold the game by reference, so it must outlive them.
 */
#include "levels/level_scenes.h"

#include "core/game/game.h"
#include "levels/boss_fights.h"
#include "levels/scripted_level.h"
#include "levels/stage1/stage1.h"
#include "levels/stage2/stage2.h"
#include "levels/stage3/stage3.h"

namespace zandor {
namespace {

void addScriptedLevel(Game& game, const std::string& name, int number, LevelScript write) {
    game.platform.director.addScene(name, [&game, number, write](Node& view) {
        // This comes before the level is made, because the `Level` constructor reads the number to
        // choose lives, basket and toolbar.
        game.currentLevelNumber = number;
        // A fresh script for each opening lets spots settled by `Script::draw` differ from game to
        // game.
        Script script{game.platform.random};
        write(script);
        return std::make_unique<ScriptedLevel>(game, view, std::move(script));
    });
}

// Position in the list decides the level number: the third script gets `firstLevelOf(stage) + 2`,
// so inserting one renumbers those after it.
void addStage(Game& game, int stage, std::initializer_list<LevelScript> scripts) {
    int number = firstLevelOf(stage);
    for (const LevelScript script : scripts) {
        addScriptedLevel(game, levelSceneName(number), number, script);
        ++number;
    }
}

void addBossFight(Game& game, int stage, std::unique_ptr<Scene> (*make)(Game&, Node&)) {
    const int number = lastLevelOf(stage);
    game.platform.director.addScene(levelSceneName(number), [&game, number, make](Node& view) {
        game.currentLevelNumber = number;
        return make(game, view);
    });
}

}  // namespace

void addLevelScenes(Game& game) {
    addStage(game, 1,
             {level1, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11,
              level12, level13, level14, level15, level16, level17, level18, level19});
    addStage(
        game, 2,
        {level1_2, level2_2, level3_2, level4_2, level5_2, level6_2, level7_2, level8_2, level9_2, level10_2,
         level11_2, level12_2, level13_2, level14_2, level15_2, level16_2, level17_2, level18_2, level19_2});
    addStage(
        game, 3,
        {level1_3, level2_3, level3_3, level4_3, level5_3, level6_3, level7_3, level8_3, level9_3, level10_3,
         level11_3, level12_3, level13_3, level14_3, level15_3, level16_3, level17_3, level18_3, level19_3});
    // It has a scene name of its own but plays as level 1, so a win is saved under that number.
    addScriptedLevel(game, "level1Orig", 1, level1Orig);

    addBossFight(game, 1, level20);
    addBossFight(game, 2, level20_2);
    addBossFight(game, 3, level20_3);
}

}  // namespace zandor
