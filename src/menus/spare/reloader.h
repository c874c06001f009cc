#pragma once

#include "platform/scenes/scene.h"
#include "platform/time/timeline.h"

namespace zandor {

class Platform;

/// Opens the scene that "loadlast.txt" names, if there is such a scene. No part of the game leads here.
class Reloader : public Scene {
public:
    /// `return_to` keeps the last name read, for a visit that finds no file.
    Reloader(Platform& platform, Node& view, std::string& return_to);

private:
    Timeline timeline_;
};

}  // namespace zandor
