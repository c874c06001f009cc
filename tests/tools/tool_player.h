#pragma once

#include "drive/headless_game.h"

namespace zandor {

/// An empty level with sound on, played through real touches.
class ToolPlayer : public HeadlessGame {
public:
    static constexpr Point spot{160, 200};

    explicit ToolPlayer(Basket basket, int number = 1) {
        game.levelConfig.updateGameSettings({.effects = true});
        openEmptyLevel(std::move(basket), number);
    }

    Field& field() { return level()->field; }
    Toolbar& toolbar() { return level()->tools.toolbar; }
    ToolIcon& icon(Tool tool) { return *toolbar().iconOf(tool); }
    Tool inHand() { return field().selection.getEnabledTool(); }

    void tapIcon(Tool tool) { tap(icon(tool).screenBounds().centre()); }

    void drag(Point from, Point to, int moves) {
        touch(TouchPhase::began, from);
        for (int move = 1; move <= moves; ++move) touch(TouchPhase::moved, from + (to - from) * move / moves);
        touch(TouchPhase::ended, to);
    }

    /// Takes the tool, and uses it at `at` the way a player would.
    void use(Tool tool, Point at = spot) {
        tapIcon(tool);
        if (inHand() != tool) return;
        tool == Tool::Spray || tool == Tool::Knife ? drag(at - Point{4, 0}, at, 1) : tap(at);
    }

    /// A bug that stays where it is put, facing down.
    Handle<Bug> stand(const BugKind& kind, Point at = spot) {
        Bug& bug = level()->swarm.newBug(kind, at);
        bug.face(90_deg);
        return bug;
    }

    void pauseFor(Duration time) {
        field().pauseGame();
        wait(time);
        field().resumeGame();
    }

    int count(const std::string& image) { return static_cast<int>(drawn(image).size()); }
};

}  // namespace zandor
