#pragma once

#include <functional>
#include <string>

#include "platform/display/shapes.h"
#include "platform/scenes/scene.h"
#include "platform/time/timeline.h"

namespace zandor {

class Game;
struct MenuState;

/// The hub: the story, the two modes, the sound switches, the way out and the links.
class MainMenu : public Scene {
public:
    MainMenu(Game& game, Node& view, MenuState& state);

private:
    Node& addButton(Picture picture, double y, std::function<void()> action);
    Node& addSettings();
    void addHouseAdvert();
    void addExitAreas();
    void addSocialStrip();
    void slideIn(std::initializer_list<Node*> signs);

    void openMode(const std::string& scene);

    Game& game_;
    Node& view_;
    MenuState& state_;
    Timeline timeline_;
};

}  // namespace zandor
