/*
 * Turns a node's physics contacts into calls to the listener that fits the other node, a bug or a
 * boss, at the start and at the end of the contact.
 */
#include "bugs/sensor.h"

#include "bugs/boss/boss.h"

namespace zandor {
namespace {

template <class Visitor>
void tell(const std::function<void(Visitor&)>& listener, Node& other) {
    if (auto* visitor = dynamic_cast<Visitor*>(&other); visitor && listener) listener(*visitor);
}

}  // namespace

void addSensor(Field& field, Node& node, Sensor sensor) {
    // Copies the whole sensor, listeners included, before its shape is moved out below.
    const auto onContact = [sensor](ContactPhase phase, Node& other) {
        const bool began = phase == ContactPhase::began;
        tell(began ? sensor.onBug : sensor.onBugLeft, other);
        tell(began ? sensor.onBoss : sensor.onBossLeft, other);
    };
    field.physics.addBody(node,
                          {.shape = std::move(sensor.shape), .filter = toolFilter, .onContact = onContact});
}

std::function<void(Boss&)> hurtWith(PlacedTool& tool) {
    // Held by reference, so the tool must outlive the listener.
    return [&tool](Boss& boss) { boss.bossAffected(tool); };
}

}  // namespace zandor
