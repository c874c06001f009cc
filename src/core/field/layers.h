#pragma once

#include "platform/display/node.h"

namespace zandor {

/// The display layers of a level, listed bottom to top.
class Layers {
public:
    explicit Layers(Node& view) : main_(view) {}

    /// Everything from the room to the fog; an earthquake moves it.
    [[nodiscard]] Node& getBackgroundDisplayGroup() const { return playField_; }
    /// The floor and its carpet.
    [[nodiscard]] Node& getRoomDG() const { return room_; }
    /// Remains, eggs, pits and most tools.
    [[nodiscard]] Node& getEffectDG() const { return effects_; }
    /// Bugs that have come out of a hole or an egg.
    [[nodiscard]] Node& getDestinationHoles() const { return destinationHoles_; }
    [[nodiscard]] Node& getBugsDG() const { return bugs_; }
    [[nodiscard]] Node& getFireToolDisplayGroup() const { return fire_; }
    /// What covers the crawling bugs: furniture, shields, leaves, tanks and the boss.
    [[nodiscard]] Node& getHolesDisplayGroups() const { return holes_; }
    [[nodiscard]] Node& getFlyDisplayGroup() const { return fly_; }
    /// Smoke, lightning and the night.
    [[nodiscard]] Node& getFogDG() const { return fog_; }

    [[nodiscard]] Node& getToolsDisplayGroup() const { return tools_; }
    [[nodiscard]] Node& getTopBarDG() const { return topBar_; }
    [[nodiscard]] Node& getDialogsDG() const { return dialogs_; }

private:
    Node& main_;
    Node& playField_ = main_.add();
    Node& room_ = playField_.add();
    Node& effects_ = playField_.add();
    Node& destinationHoles_ = playField_.add();
    Node& bugs_ = playField_.add();
    Node& fire_ = playField_.add();
    Node& holes_ = playField_.add();
    Node& fly_ = playField_.add();
    Node& fog_ = playField_.add();
    Node& tools_ = main_.add();
    Node& topBar_ = main_.add();
    Node& dialogs_ = main_.add();
};

}  // namespace zandor
