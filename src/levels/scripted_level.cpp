/*
 * Plays a Script against a repeating timer: the constructor begins the script and starts the
 * clock, then each tick performs what is due at tick_ and moves it on by one period.
 */
#include "levels/scripted_level.h"

namespace zandor {

// The base class is initialised first, so it reads the setting before script is moved from; the
// body must use script_.
ScriptedLevel::ScriptedLevel(Game& game, Node& view, Script script)
    : Level(game, view, {.room = script.setting().room, .progressSteps = script.setting().length}),
      script_(std::move(script)) {
    script_.begin(*this);
    const Script::Setting& setting = script_.setting();
    const int ticks = static_cast<int>(setting.length * 1s / setting.period);
    field.timers.performAfterDelay(
        setting.period, [this] { tick(); }, ticks);
}

void ScriptedLevel::tick() {
    // The bar steps on whole seconds only: with a period of 500ms, tick_ runs 0, 0.5, 1, and the
    // 0.5 is passed over.
    if (tick_ == std::floor(tick_)) topBar.progressBar().doTimeStep();
    script_.perform(tick_, *this);
    tick_ += script_.setting().period / 1s;
}

}  // namespace zandor
