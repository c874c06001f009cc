#pragma once

#include "menus/update_information.h"

namespace zandor {

/// What the menus remember from one scene to the next, for the whole run.
struct MenuState {
    explicit MenuState(Game& game) : updates(game) {}

    UpdateInformation updates;
    /// Set once the main menu's buttons have slid in, which they do once in a run.
    bool isFirstStartUp = false;
    /// The scene that the spare scene "reloader" opens.
    std::string return_to;
};

}  // namespace zandor
