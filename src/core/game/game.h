#pragma once

#include "core/game/layout.h"
#include "core/game/level_config.h"
#include "core/game/levelsdata.h"
#include "core/game/settings.h"
#include "core/game/social_service.h"
#include "core/game/sounds.h"
#include "platform/platform.h"

namespace zandor {

/// Where the player is, as far as the back key and the application's events care.
enum class GameStage { SplashScreen, menu, inMenu, inToolsDialog, inLevelsStage, begin_end_story };

/// What lives for the whole run. Scenes are given it, and hand their parts only what those use.
class Game : public Tracked {
public:
    /// Creates any missing save file. The platform must outlive the game.
    Game(Platform& services, Settings outside);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void changeScene(const std::string& name, SceneEffect effect = SceneEffect::none) {
        platform.director.changeScene(name, effect);
    }

    /// Opens story level `number` with `tools` on its toolbar.
    void startLevel(int number, Basket tools, SceneEffect effect);

    /// "Are you sure you want to quit ?"
    void askToQuit();

    /// Tells the player when the save files cannot be written: now, or when a save fails later. Each of what
    /// is lost, the leaderboards and achievements or the whole progress, is told once in a run.
    void checkSaves();

    Platform& platform;
    const Settings settings;
    const Layout layout;
    LevelConfig levelConfig;
    Sounds sounds;
    SocialService socialService;

    GameStage currentGameStage = GameStage::SplashScreen;
    /// The level being chosen or played, or the number of a mode; 0 before any choice.
    int currentLevelNumber = 0;
    /// The extra lives of a boss level, earned by the stars of its stage.
    int bonusLifes = 0;
    /// From the shop, for the story level that opens next.
    Basket basket;

    /// The back key, a suspend or an exit has come during a level.
    Signal<> pauseRequested;

private:
    bool onKeyEvent(Key key);
    void onSystemEvent(ApplicationEvent event);
    void drawRetangles();
    /// What the player has been told will not be kept; the progress holds the records too.
    enum class Unkept { nothing, records, progress };
    void tellThatSavesFail(Unkept unkept);

    Unkept told_ = Unkept::nothing;
};

}  // namespace zandor
