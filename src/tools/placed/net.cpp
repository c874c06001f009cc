/*
 * Drops a net that holds bugs until it goes. On landing it lays down a short-lived circle whose
 * sensor finds the bugs beneath, so bugs that come by later walk free. Those caught are flagged
 * and remembered, and `release` clears the flags before the net is removed.
 */
#include "bugs/sensor.h"
#include "tools/lifetime.h"
#include "tools/tool_table.h"

namespace zandor {
namespace {

/// Holds the bugs that it falls on for 15 seconds.
class Net : public Clip {
public:
    Net(Field& field, Point at)
        : Clip(field.play, numberedFrames("net", 2), {320, 322}, at, 0.8), field_(field) {
        play({.loop = 1});
        field.timers.performAfterDelay(70ms, [this] { land(); });
        // Counted from the throw, not the landing, so a bug is held for at most 15 - 0.07 = 14.93
        // seconds.
        field.timers.performAfterDelay(15s, [this] { release(); });
    }

private:
    void land() {
        Node& reach = field_.layers.getEffectDG().add<Circle>(position + Point{0, 20}, 90);
        reach.alpha = 0.25;
        addSensor(field_, reach, {.shape = CircleShape{60}, .onBug = [this](Bug& bug) { snare(bug); }});
        removeAfter(field_, reach, 80ms);
    }

    void snare(Bug& bug) {
        // A bug under another net stays with that net, which alone sets it free.
        if (!bug.canBeHurt() || bug.isUnderNet()) return;
        bug.setUnderNet(true);
        caught_.add(bug);
        bug.moveTo(field_.layers.getEffectDG());
        moveTo(field_.layers.getEffectDG());
    }

    void release() {
        for (Bug* bug : caught_.all()) bug->setUnderNet(false);
        remove();
    }

    Field& field_;
    HandleList<Bug> caught_;
};

}  // namespace

void newNet(const Worksite& site, Point at) {
    site.field.sounds.playSound(Sound::net);
    site.field.layers.getFlyDisplayGroup().add<Net>(site.field, Point{contentCentre.x, at.y});
}

}  // namespace zandor
