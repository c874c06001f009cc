#include "bugs/tanks.h"
#include "tools/tool_table.h"

namespace zandor {

/// It runs down in line with the lowest tank, which takes it in and turns back.
void sendSpyBug(const Worksite& site) {
    site.field.sounds.playSound(Sound::spy);
    site.swarm.spawners.generateBugsOverLinearPath({.kind = spyBug,
                                                    .start = {site.tanks.getMaxTankPosition().x, 0},
                                                    .pace = {.speed = extraHigh - 70ms}});
}

}  // namespace zandor
