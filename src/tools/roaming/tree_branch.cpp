/*
 * Sends a branch up the room for 28 seconds, killing the walking bugs it meets but letting young
 * and canned bugs out. No listener for bosses is given.
 */
#include "bugs/sensor.h"
#include "tools/roaming/rise.h"
#include "tools/tool_kill.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

/// Small crumbs, of a can as of any bug.
Picture crumbs(const Bug& bug) {
    return {bug.kind.smashedImages.smashed, {22, 22}};
}

constexpr ToolKill sweep{.victims = victims::walkers,
                         .remains = crumbs,
                         .fade = {.delay = 2s, .time = 2s},
                         .brood = Fate::getsOut,
                         .cannedBug = Fate::getsOut};

}  // namespace

void dropTreeBranch(const Worksite& site) {
    Field& field = site.field;
    field.sounds.playSound(Sound::treeBranch);
    Node& branch =
        field.layers.getBugsDG().add<Image>(Picture{"sweeping_branch.png", {320, 32}}, contentCentre);
    // This overwrites the branch's y with the bottom edge, so only the x of `contentCentre`
    // counts.
    riseThroughRoom(field, branch, 28s);
    addSensor(field, branch, {.onBug = sweep.in(site.swarm)});
}

}  // namespace zandor
