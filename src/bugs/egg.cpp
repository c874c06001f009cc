/*
 * Plays the cracking egg once and lets the clip remove itself; the end of the pass leaves the
 * shell and sends out the baby.
 */
#include "bugs/egg.h"

#include "bugs/swarm.h"
#include "core/field/remains.h"

namespace zandor {

void dropEgg(Swarm& swarm, Point at) {
    // Static, so the callback can use it without a capture.
    static constexpr Size eggSize{59, 52};
    // It runs after `dropEgg` has returned, hence the copy of `at`.
    const auto hatch = [&swarm, at] {
        leaveRemains(swarm.field, {"beda6.png", eggSize}, at, {.time = 2s});
        swarm.spawners.generateBugsOverLinearPath(
            {.kind = droppedBug, .start = at, .pace = {.speed = slow}, .lowerLayer = true});
    };

    Field& field = swarm.field;
    field.sounds.playSound(Sound::egg_hatch);
    auto& egg = field.layers.getEffectDG().add<Clip>(field.play, numberedFrames("beda", 5), eggSize, at, 0.1);
    egg.play({.loop = 1, .remove = true, .onPass = hatch});
}

}  // namespace zandor
