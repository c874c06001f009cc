#pragma once

#include "platform/scenes/scene.h"

namespace zandor {

class Node;

/// A plainer main menu, of pictures alone. No part of the game leads here.
class MenuLayout : public Scene {
public:
    explicit MenuLayout(Node& view);
};

}  // namespace zandor
