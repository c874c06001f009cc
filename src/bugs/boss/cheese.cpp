/*
 * Puts a cheese image on the field with a sensor that feeds a boss only while its mouth is open
 * and it is unbeaten.
 */
#include "bugs/boss/cheese.h"

#include "bugs/boss/boss.h"
#include "bugs/sensor.h"

namespace zandor {

void putBossHealthCheese(Field& field, Point at) {
    Node& cheese = field.layers.getHolesDisplayGroups().add<Image>(Picture{"chees.png", {60, 60}}, at);
    cheese.toBack();

    const auto feed = [&field, &cheese](Boss& boss) {
        if (!boss.openYourMoth || boss.isBeaten()) return;
        field.sounds.playSound(Sound::eat);
        cheese.remove();
        boss.getHealth = true;
        // From 180 this leaves 130; from 120 it stops at 100.
        boss.hits = std::max(boss.hits - 50, 100);
    };
    addSensor(field, cheese, {.onBoss = feed});
}

}  // namespace zandor
