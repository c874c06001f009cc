/*
 * Hangs three steps on one timeline: after a second the sounds and social service start and the
 * server's response is parsed, after two the second logo replaces the first, after three the
 * update offer is timed and the index scene opens.
 */
#include "menus/loading.h"

#include "core/game/game.h"
#include "menus/update_information.h"
#include "platform/display/shapes.h"

namespace zandor {

Loading::Loading(Game& game, Node& view, UpdateInformation& updates) : timeline_(game.platform.clock) {
    Node& logo = view.add<Image>(Picture{"makerlogo.png", {200, 39}}, contentCentre);

    timeline_.after(1s, [&game, &updates] {
        game.sounds.initSounds();
        game.socialService.start(game.settings);
        updates.ParseServerResponse();
    });
    timeline_.after(2s, [&view, &logo] {
        logo.remove();
        view.add<Image>(Picture{"splashlogo.png", {260, 156}}, contentCentre);
    });
    timeline_.after(3s, [&game, &updates] {
        updates.offerUpdateAfter(3s);
        game.changeScene("index");
    });
}

}  // namespace zandor
