/*
 * Sets up one level's shared state from the game's services and switches pausing on and off. The
 * room image passes its touches on through the touched signal.
 */
#include "core/field/field.h"

#include "core/game/game.h"

namespace zandor {

Field::Field(Game& game, Node& view, const Picture& room, std::optional<int> startingLives)
    : sounds(game.sounds),
      random(game.platform.random),
      layout(game.layout),
      layers(view),
      play(game.platform.clock),
      plain(game.platform.clock),
      score(game.platform.device.platformName),
      lives(game.sounds, startingLives) {
    layers.getRoomDG().add<Image>(room, contentCentre).onTouch = [this](const Touch& touch) {
        touched(touch);
        return true;
    };
    sounds.PlayBackgroundMusic();
}

Field::~Field() {
    sounds.stopAllSounds();
}

void Field::pauseGame() {
    // A second pause in a row does nothing, so paused fires once for each stop.
    if (!gameIsActive()) return;
    play.pause();
    physics.pause();
    sounds.pauseAllSounds();
    // Comes last, so that listeners find time, physics and sound already stopped.
    paused();
}

void Field::resumeGame() {
    if (gameIsActive()) return;
    play.resume();
    physics.start();
    sounds.resumeAllSounds();
    resumed();
}

}  // namespace zandor
