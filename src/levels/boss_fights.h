#pragma once

#include <memory>

#include "platform/scenes/scene.h"

namespace zandor {

class Game;
class Node;

// The last level of each stage.
std::unique_ptr<Scene> level20(Game& game, Node& view);
std::unique_ptr<Scene> level20_2(Game& game, Node& view);
std::unique_ptr<Scene> level20_3(Game& game, Node& view);

}  // namespace zandor
