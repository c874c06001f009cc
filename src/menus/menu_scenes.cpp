/*
 * Registers a builder for each menu scene under the name that changeScene uses. Nothing is built
 * here: a builder makes its scene when the director calls it with a view. Scenes that need only
 * the game and plain values go through addScene, the rest have builders of their own.
 */
#include "menus/menu_scenes.h"

#include "core/game/game.h"
#include "menus/level_selector.h"
#include "menus/loading.h"
#include "menus/main_menu.h"
#include "menus/menu_state.h"
#include "menus/modes.h"
#include "menus/spare/menu_layout.h"
#include "menus/spare/reloader.h"
#include "menus/stage_selector.h"
#include "menus/stories.h"
#include "tools/shop/tools_dialog.h"

namespace zandor {
namespace {

/// For a scene that is built from the game, its view and `extras`.
template <class Kind, class... Extras>
void addScene(Game& game, const std::string& name, Extras... extras) {
    // The extras are copied into the builder, which runs after this call has returned; the game is
    // held by reference and must outlive the director's use of it.
    game.platform.director.addScene(
        name, [&game, extras...](Node& view) { return std::make_unique<Kind>(game, view, extras...); });
}

}  // namespace

void addMenuScenes(Game& game) {
    Director& director = game.platform.director;
    // Shared by the builders of "loading", "index" and "reloader". Their copies of the pointer
    // keep the state alive between scenes, so what one scene leaves there the next one finds.
    const auto state = std::make_shared<MenuState>(game);

    director.addScene("loading", [&game, state](Node& view) {
        return std::make_unique<Loading>(game, view, state->updates);
    });
    director.addScene("index",
                      [&game, state](Node& view) { return std::make_unique<MainMenu>(game, view, *state); });
    addScene<StageSelector>(game, "stageselectloader");
    for (int stage = 1; stage <= stageCount; ++stage) {
        addScene<LevelSelector>(game, levelSelectorSceneName(stage), stage);
    }
    addScene<BeginStory>(game, "begin_story");
    addScene<EndStory>(game, "end_story");
    addScene<ToolsDialog>(game, "tools_dialog");
    addScene<ScoringMode>(game, "scoringmode");
    addScene<ChildsMode>(game, "childsmode");

    director.addScene("reloader", [&game, state](Node& view) {
        // `return_to` is read when the scene is built, so it must be set before the change to
        // "reloader".
        return std::make_unique<Reloader>(game.platform, view, state->return_to);
    });
    director.addScene("menu", [](Node& view) { return std::make_unique<MenuLayout>(view); });
}

}  // namespace zandor
