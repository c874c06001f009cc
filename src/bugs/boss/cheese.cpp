#include "bugs/boss/cheese.h"

#include "bugs/boss/boss.h"
#include "core/field/field.h"

namespace zandor {

void putBossHealthCheese(Field& field, Point at) {
    Node& cheese = field.layers.getHolesDisplayGroups().add<Image>(Picture{"chees.png", {60, 60}}, at);
    cheese.toBack();

    const auto onContact = [&field, &cheese](ContactPhase phase, Node& other) {
        auto* boss = dynamic_cast<Boss*>(&other);
        if (phase != ContactPhase::began || !boss || !boss->openYourMoth || boss->isBeaten()) return;
        field.sounds.playSound(Sound::eat);
        cheese.remove();
        boss->getHealth = true;
        boss->hits = std::max(boss->hits - 50, 100);
    };
    field.physics.addBody(cheese, {.filter = toolFilter, .onContact = onContact});
}

}  // namespace zandor
