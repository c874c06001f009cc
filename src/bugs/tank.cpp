/*
 * Drives a tank down the field in half-second steps, each of which ends by asking moveBox for the
 * next. direction_ decides what the tank answers to: going down it takes hits and spies, going up
 * it crushes bugs, and while it stands, turns or lies wrecked moveBox does nothing. A spy leads it
 * from Stationary through rotating to up; a mine or the loss of its last hit leads to FIXED.
 * Wrecked or driven off, it goes through stopBoxMovement, which tells the owner.
 */
#include "bugs/tank.h"

#include "bugs/movers.h"
#include "bugs/swarm.h"
#include "core/field/emitter.h"
#include "core/field/remains.h"

namespace zandor {
namespace {

constexpr Size tankSize{150, 185};
constexpr double halfLength = tankSize.height / 2;
constexpr int numberOfHiddenBugs = 4;
/// With so few hits left it looks battered.
constexpr int damagedAt = 10;
constexpr int laserHits = 10;
/// For wrecking a tank, and for getting a spy to one.
constexpr int reward = 10;

}  // namespace

Tank::Tank(Swarm& swarm, Point at, TankSpeeds speeds)
    : Clip(swarm.field.play, numberedFrames("tank_move_", 2), tankSize, at, 0.4),
      swarm_(swarm),
      field_(swarm.field),
      // Not a child, which would take touches for the tank.
      shadowImage_(field_.layers.getHolesDisplayGroups().add<Image>(Picture{"tank_shadow.png", {150, 66}},
                                                                    at - Point{0, halfLength})),
      speeds_(speeds) {
    shadowImage_.toBack();
    field_.physics.weld(shadowImage_, *this);
    onTouch = [this](const Touch& touch) { return handleTouch(touch); };
    addCollisionCircle();
    play();
    moveBox();
}

// Going down, another step is taken as long as the tank is no more than half its length, 92.5,
// past escapeLine; after that the hidden bugs cost four lives.
void Tank::moveBox() {
    if (direction_ == Direction::down) {
        if (position.y <= escapeLine + halfLength) return driveTo(position.y + speeds_.speed);
        field_.lives.changeLives(-numberOfHiddenBugs);
    } else if (direction_ == Direction::up) {
        if (position.y >= -halfLength) return driveTo(position.y - speeds_.reverseSpeed);
    } else {
        // Resuming the game calls this whatever the tank is doing, so one that stands or turns
        // must be left as it is.
        return;
    }
    stopBoxMovement();
    remove();
}

void Tank::halt() {
    transition_.cancel();
}

void Tank::driveTo(double y) {
    transition_ = field_.play.tween(*this, {.y = y, .time = 500ms, .onComplete = [this] { moveBox(); }});
}

// leftPlay comes last, but before the callers remove the tank itself, as its listeners still use
// it.
void Tank::stopBoxMovement() {
    transition_.cancel();
    field_.physics.removeBody(*this);
    shadowImage_.remove();
    leftPlay();
}

bool Tank::handleTouch(const Touch& touch) {
    if (touch.phase != TouchPhase::began || !field_.gameIsActive() || direction_ == Direction::FIXED) {
        return false;
    }

    const Tool tool = field_.selection.getEnabledTool();
    if (direction_ == Direction::down && (tool == Tool::Finger || tool == Tool::Hammer)) {
        if (tool == Tool::Hammer) hammerStruck(touch.position);
        takeHits(1);
        return true;
    }
    // A tank going down has dealt with the hammer above, so this is true only while it stands or
    // turns.
    if (tool == Tool::Hammer) return direction_ != Direction::up;
    return tool != Tool::Finger && tool != Tool::Racket;
}

void Tank::meet(PlacedTool& tool) {
    using enum PlacedTool::Name;
    // These three break whichever way the tank is heading.
    if (tool.name == Saw || tool.name == fire || tool.name == towerCircle) tool.destroy();
    if (direction_ != Direction::down) return;

    if (tool.name == Mine) {
        tool.explode();
        wreck();
    } else if (tool.name == laser && !std::exchange(colidedWithLaser_, true)) {
        // One laser counts in a tank's life: it takes 10 of the 20 hits, and later ones take none.
        takeHits(laserHits);
    }
}

void Tank::meet(Bug& bug) {
    if (direction_ == Direction::down && bug.kind.isSpy && !bug.willBeInsideTheHole) {
        takeIn(bug);
    } else if (direction_ == Direction::up && bug.canBeHurt() && bug.type() != BugType::fly) {
        leaveRemains(field_, {bug.kind.smashedImages.smashed, {22, 22}}, bug.position,
                     {.delay = 2s, .time = 2s});
        swarm_.destroyBugCompletely(bug);
    }
}

// The battered look is put on once, as the count crosses 10: from 11 to 10 by a tap, or from 20 to
// 10 by a laser.
void Tank::takeHits(int count) {
    const bool lookedWhole = hits_ > damagedAt;
    hits_ -= count;
    if (lookedWhole && hits_ <= damagedAt) changeFrames(numberedFrames("tank_affected_", 2));
    if (hits_ <= 0) wreck();
}

void Tank::wreck() {
    // Set first, so that touches and meetings from here on cannot wreck the tank a second time.
    direction_ = Direction::FIXED;
    field_.sounds.playSound(Sound::tankDestroyed);
    changeFrames({"tank_destroyed.png"});
    emittSmoke(field_, position, {.particleDuration = 5s, .initAlpha = 0.3});
    field_.score.updateScore(reward, position.y);
    // The owner drops the tank here, while its picture stays for the 3s of the fade.
    stopBoxMovement();
    field_.CloudtransitionManager.add(*this, {.alpha = 0, .time = 3s, .onComplete = [this] { remove(); }});
}

void Tank::takeIn(Bug& spy) {
    direction_ = Direction::Stationary;
    transition_.cancel();
    field_.score.updateScore(reward, position.y);

    spy.soundDone = true;
    walkToHole(spy, position, [this, &spy] {
        // The reward was paid when they met, so the spy itself brings nothing.
        spy.score = 0;
        swarm_.destroyBugCompletely(spy);
        rotateBoxAndMoveItUp();
    });
}

void Tank::rotateBoxAndMoveItUp() {
    direction_ = Direction::rotating;
    shadowImage_.visible = false;
    const auto driveBack = [this] {
        direction_ = Direction::up;
        shadowImage_.visible = true;
        addCollisionCircle();
        moveBox();
    };
    field_.CloudtransitionManager.add(*this, {.rotation = -180_deg, .time = 2s, .onComplete = driveBack});
}

/// In place of any it had, so that what is under the tank already is met afresh.
void Tank::addCollisionCircle() {
    const auto onContact = [this](ContactPhase phase, Node& other) {
        if (phase != ContactPhase::began) return;
        if (auto* tool = dynamic_cast<PlacedTool*>(&other)) meet(*tool);
        if (auto* bug = dynamic_cast<Bug*>(&other)) meet(*bug);
    };
    field_.physics.removeBody(*this);
    field_.physics.addBody(*this, {.shape = CircleShape{50}, .filter = tankFilter, .onContact = onContact});
}

}  // namespace zandor
