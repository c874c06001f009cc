/*
 * Sets up what the whole run shares, then steers keys, system events and save failures by the
 * current stage and by what the player has been told. The constructor makes the save files first
 * and only then listens for failed saves and events. Key and system events during a level go out
 * as `pauseRequested`, which leaves the pausing to whoever listens.
 */
#include "core/game/game.h"

#include <utility>

#include "platform/display/shapes.h"

namespace zandor {

Game::Game(Platform& services, Settings outside)
    : platform(services),
      settings(std::move(outside)),
      layout(services.device),
      levelConfig(services.documents),
      sounds(services.audio, levelConfig),
      socialService(services.social, levelConfig) {
    levelConfig.createGameFiles(platform.device.platformName);
    // A first start in such a folder is told by `checkSaves`, once the first scene is up.
    levelConfig.saveFailed.connect([this] { tellThatSavesFail(Unkept::progress); });
    // The platform outlives the game, so this connection is tied to the game's own life;
    // `levelConfig` is a member and needs no such tie.
    platform.social.saveFailed.connect(*this, [this] { tellThatSavesFail(Unkept::records); });
    drawRetangles();
    platform.onKeyEvent = [this](Key key) { return onKeyEvent(key); };
    platform.onSystemEvent = [this](ApplicationEvent event) { onSystemEvent(event); };
}

Game::~Game() {
    // Runs before any member is destroyed, so the settings, sounds and saves still exist while the
    // director closes.
    platform.director.close();
}

void Game::startLevel(int number, Basket tools, SceneEffect effect) {
    // Number and basket are set before the change, so they are in place whenever the scene is
    // built.
    currentLevelNumber = number;
    basket = std::move(tools);
    changeScene(levelSceneName(number), effect);
}

void Game::askToQuit() {
    platform.alerts.show({.title = "Zandor",
                          .text = "Are you sure you want to quit ?",
                          .buttons = {{"OK", [this] { platform.host.quit(); }}, {"Cancel"}}});
}

void Game::checkSaves() {
    // Both are asked, so that every save that cannot be written is told on standard error.
    const bool progress = levelConfig.canBeSaved();
    const bool records = platform.social.canBeSaved();
    // One alert is enough, as losing the progress includes losing the records.
    if (!progress) {
        tellThatSavesFail(Unkept::progress);
    } else if (!records) {
        tellThatSavesFail(Unkept::records);
    }
}

void Game::tellThatSavesFail(Unkept unkept) {
    // The order of `Unkept` ranks the losses: after `records`, a failure of `progress` is still
    // told, but after `progress` neither is told again.
    if (unkept <= told_) return;
    told_ = unkept;
    const std::string where = shownPath(platform.documents.path(), platform.home);
    platform.alerts.show(
        {.title = "Zandor",
         .text = unkept == Unkept::progress
                     ? "The game cannot save in " + where + ", so your progress will not be kept."
                     : "The game cannot save the leaderboards and achievements in " + where +
                           ", so they will not be kept.",
         .buttons = {{"OK"}}});
}

bool Game::onKeyEvent(Key key) {
    // Claims every key, not just back, and does nothing with it.
    if (currentGameStage == GameStage::SplashScreen) return true;
    if (key != Key::back) return false;

    if (currentGameStage == GameStage::inLevelsStage) {
        pauseRequested();
    } else {
        askToQuit();
    }
    return true;
}

void Game::onSystemEvent(ApplicationEvent event) {
    // Anything but a resume counts as leaving; a resume does not ask the level to go on.
    const bool leaving = event != ApplicationEvent::applicationResume;
    if (currentGameStage == GameStage::inLevelsStage && leaving) pauseRequested();
    if (currentGameStage == GameStage::begin_end_story)
        leaving ? sounds.pauseChannels() : sounds.resumeChannels();
}

/// Blacks out the margins, where bugs that have yet to enter would otherwise show.
void Game::drawRetangles() {
    const Box screen = layout.screen;
    const Box shown = layout.visibleArea();
    for (const Box band : {Box{screen.left, screen.top, screen.right, shown.top},
                           Box{screen.left, shown.bottom, screen.right, screen.bottom},
                           Box{screen.left, screen.top, shown.left, screen.bottom},
                           Box{shown.right, screen.top, screen.right, screen.bottom}}) {
        // Where the visible area reaches the screen's edge the band has no size and is left out. A
        // screen top of -44 gives a band of 17.5 points, down to -26.5; a top of -10 gives none.
        if (band.size().width > 0 && band.size().height > 0) platform.overlay.add<Rectangle>(band, black);
    }
}

}  // namespace zandor
