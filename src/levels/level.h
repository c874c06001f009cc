#pragma once

#include "bugs/swarm.h"
#include "bugs/tanks.h"
#include "core/field/night.h"
#include "core/field/screen_shake.h"
#include "core/field/top_bar.h"
#include "levels/win_check.h"
#include "platform/scenes/scene.h"
#include "tools/tools.h"

namespace zandor {

class Boss;

struct LevelSetup {
    Picture room;
    TopBar::Style style = TopBar::Style::plain;
    /// The steps of the top bar's marker: a level's seconds, a boss's hits or the kills of a time bonus.
    int progressSteps = 1;
};

/// One game on the play field, of the story or of a mode, as `Game::currentLevelNumber` says. It owns
/// the field, the bugs and the tools and wires them together; what attacks is up to the derived scene.
class Level : public Scene {
public:
    Level(Game& game, Node& view, const LevelSetup& setup);
    /// Leaving the level sees its bugs off the field first, while the toolbar is still there to rob.
    ~Level() override;

    void step() override { field.physics.step(); }

    /// Null in all but a boss fight, and there until the boss has come.
    [[nodiscard]] virtual Boss* boss() const { return nullptr; }

    Field field;
    TopBar topBar;
    Night night{field};
    ScreenShake shake{field};
    Swarm swarm{field};
    Tanks tanks{swarm};
    Tools tools;
    WinCheck winCheck;
};

}  // namespace zandor
