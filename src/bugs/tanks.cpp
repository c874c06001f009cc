/*
 * Lists the tanks in play, passes pause and resume on to them and picks the one a spy should go
 * to. A tank comes off the list through its leftPlay signal, whether wrecked or driven off, and
 * one looped sound runs as long as the list is not empty.
 */
#include "bugs/tanks.h"

#include "bugs/swarm.h"

namespace zandor {

Tanks::Tanks(Swarm& swarm) : swarm_(swarm) {
    swarm.field.paused.connect([this] {
        for (Tank* tank : movingBoxs_.all()) tank->halt();
    });
    swarm.field.resumed.connect([this] {
        for (Tank* tank : movingBoxs_.all()) tank->moveBox();
    });
}

void Tanks::addBox(Point at, TankSpeeds speeds) {
    Field& field = swarm_.field;
    if (!field.gameIsActive()) return;
    // Checked before the new tank is listed, so only the first one starts the sound.
    if (empty()) field.sounds.loopSound(Sound::tankMove, TankChannel);

    Tank& tank = field.layers.getHolesDisplayGroups().add<Tank>(swarm_, at, speeds);
    tank.toBack();
    movingBoxs_.add(tank);
    tank.hammerStruck.connect([this](Point spot) { hammerStruck(spot); });
    tank.leftPlay.connect([this, &tank] {
        movingBoxs_.remove(tank);
        if (empty()) swarm_.field.sounds.stopSound(TankChannel);
    });
}

Point Tanks::getMaxTankPosition() {
    Tank* lowest = nullptr;
    for (Tank* tank : movingBoxs_.all()) {
        const bool open = tank->direction() == Tank::Direction::down && !tank->spyDirectedToIt;
        // Starting from -1 passes over tanks still above the screen; on a tie the earlier one
        // wins.
        if (open && tank->position.y > (lowest ? lowest->position.y : -1)) lowest = tank;
    }
    if (!lowest) return {contentCentre.x, bottomEdge};
    lowest->spyDirectedToIt = true;
    return lowest->position;
}

}  // namespace zandor
