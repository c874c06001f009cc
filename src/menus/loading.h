#pragma once

#include "platform/scenes/scene.h"
#include "platform/time/timeline.h"

namespace zandor {

class Game;
class UpdateInformation;

/// The first scene: the maker's logo, then the game's, while the sounds and the outside services start.
class Loading : public Scene {
public:
    Loading(Game& game, Node& view, UpdateInformation& updates);

private:
    Timeline timeline_;
};

}  // namespace zandor
