#pragma once

#include "core/field/framestrip.h"
#include "platform/signal.h"

namespace zandor {

class Bug;
class Field;
class PlacedTool;
class Swarm;

/// In points a step, of which a tank takes two a second.
struct TankSpeeds {
    double speed = 20;
    /// Once a spy has turned it.
    double reverseSpeed = 12;
};

/// A tank with four bugs inside, each of which costs a life if it gets through. Taps, a laser or a mine
/// wreck it; a spy turns it about, and it crushes the bugs on its way back.
class Tank : public Clip {
public:
    enum class Direction { down, Stationary, rotating, up, FIXED };

    Tank(Swarm& swarm, Point at, TankSpeeds speeds);

    [[nodiscard]] Direction direction() const { return direction_; }
    /// Those it can still take.
    [[nodiscard]] int hits() const { return hits_; }

    /// Drops the step it is on, as the game pauses.
    void halt();
    /// Takes a whole step from where it stands, if it is driving.
    void moveBox();

    bool spyDirectedToIt = false;

    Signal<Point> hammerStruck;
    /// It is wrecked, or has driven off the screen.
    Signal<> leftPlay;

private:
    void driveTo(double y);
    void stopBoxMovement();

    bool handleTouch(const Touch& touch);
    void meet(PlacedTool& tool);
    void meet(Bug& bug);
    void takeHits(int count);
    void wreck();

    void takeIn(Bug& spy);
    void rotateBoxAndMoveItUp();
    void addCollisionCircle();

    Swarm& swarm_;
    Field& field_;
    Node& shadowImage_;
    TankSpeeds speeds_;
    Direction direction_ = Direction::down;
    int hits_ = 20;
    bool colidedWithLaser_ = false;
    ScopedTask transition_;
};

}  // namespace zandor
