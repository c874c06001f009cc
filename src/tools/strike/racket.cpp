/*
 * Swats flying bugs: a clip shows the swing, while a separate small node carries the sensor along.
 */
#include "bugs/sensor.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {

constexpr ToolKill swat{.victims = victims::flies, .remains = remains::smashed};

void newRacket(const Worksite& site, Point at) {
    Field& field = site.field;
    field.sounds.playSound(Sound::racket);
    field.layers.getHolesDisplayGroups()
        .add<Clip>(field.play, numberedFrames("rocket_move_", 3), Size{84, 95}, at, 0.2)
        .play({.loop = 1, .remove = true});

    Node& strings = field.layers.getFogDG().add(Size{20, 20}, at + Point{30, -8}, anchor::centre);
    strings.rotation = 50_deg;
    addSensor(field, strings, {.onBug = swat.in(site.swarm)});
    // For a touch at (100, 200) the strings go from (130, 192) to (80, 182). Their removal at the
    // end stops the swatting.
    field.play.tween(strings, {.position = strings.position - Point{50, 10},
                               .time = 400ms,
                               .onComplete = [&strings] { strings.remove(); }});
}

}  // namespace zandor
