#pragma once

#include "platform/scenes/scene.h"
#include "platform/scenes/slide_show.h"

namespace zandor {

class Game;

/// The three stages as slides; a tap on an unlocked one opens its map.
class StageSelector : public Scene {
public:
    StageSelector(Game& game, Node& view);

private:
    std::optional<SlideShow> slides_;
};

}  // namespace zandor
