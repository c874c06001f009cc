#pragma once

#include "bugs/swarm.h"
#include "tools/toolbar/tool_icon.h"

namespace zandor {

class Folder;
class Night;
class Tanks;

/// The parts of a level that tools work on.
struct Worksite {
    Field& field;
    Swarm& swarm;
    Tanks& tanks;
    Night& night;
    /// For the sprite sheets.
    const Folder& assets;
};

/// What one tool of the toolbar does. As it stands, a tap on its icon takes it in hand, and a press on
/// the field then spends a charge and calls `useAt`.
class ToolModule {
public:
    ToolModule(const Worksite& worksite, ToolIcon& toolIcon)
        : site(worksite), field(worksite.field), icon(toolIcon) {}
    ToolModule(const ToolModule&) = delete;
    ToolModule& operator=(const ToolModule&) = delete;
    virtual ~ToolModule() = default;

    /// Any touch on the icon, whatever its state.
    virtual void handleIconTouch(const Touch& touch) {
        if (touch.phase == TouchPhase::ended && field.gameIsActive() && icon.isReady()) pick();
    }

    /// A touch in the play band, while the tool is in hand and the game runs.
    virtual void handleTouch(const Touch& touch) {
        if (touch.phase != TouchPhase::began) return;
        icon.updateToolCount();
        useAt(touch.position);
    }

    /// The same outside the play band.
    virtual void handleStrayTouch(const Touch& /*touch*/) {}

    virtual void useAt(Point /*at*/) {}

protected:
    /// The icon has been tapped, and is ready.
    virtual void pick() { field.selection.setEnabledTool(icon.name); }

    /// Spends a charge and cools the icon down for `time`, at the end of which `onEnd` is called.
    Task runFor(Duration time, std::function<void()> onEnd) {
        icon.updateToolCount();
        icon.showTimerNotification(time);
        return field.timers.performAfterDelay(time, [this, onEnd = std::move(onEnd)] {
            onEnd();
            icon.unlock();
        });
    }

    const Worksite& site;
    Field& field;
    ToolIcon& icon;
};

}  // namespace zandor
