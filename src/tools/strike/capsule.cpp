#include "tools/tool_table.h"

namespace zandor {

/// Only the look: what salt does to the bug it is shaken on is up to `BugTouchRule`.
void newCapsule(const Worksite& site, Point at) {
    Field& field = site.field;
    field.sounds.playSound(Sound::acid);
    field.layers.getHolesDisplayGroups()
        .add<Clip>(field.play, numberedFrames("salt", 2), Size{46, 53}, at, 0.15)
        .play({.loop = 1, .remove = true});
}

}  // namespace zandor
