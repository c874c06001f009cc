/*
 * Puts the arrow on a view and ties it to a sound and a crossfade; the handler runs later, so it
 * keeps its own copy of the scene's name.
 */
#include "menus/back_button.h"

#include "core/game/game.h"
#include "platform/display/touch_area.h"

namespace zandor {

void addBackButton(Game& game, Node& view, Point centre, TouchPhase phase, const std::string& scene) {
    onPhase(view.add<Image>(Picture{"backbtn.png", {26, 42}}, centre), phase, [&game, scene] {
        game.sounds.playSound(Sound::select);
        game.changeScene(scene, SceneEffect::crossfade);
    });
}

}  // namespace zandor
