#pragma once

#include <memory>

#include "bugs/bug_kinds.h"

namespace zandor {

class Field;
class Swarm;

/// Takes a bug along its way, step by step through `Bug::takeStep`.
class Mover {
public:
    virtual ~Mover() = default;

    /// Sets out from wherever the bug stands: at first, and again after every pause or hold.
    /// A mover that gives its bug another mover is destroyed by that, and must do nothing more.
    virtual void proceed() = 0;
};

/// A live bug. It has one running step at most, and none while it is held or the game is paused.
class Bug : public Clip {
public:
    Bug(Swarm& swarm, const BugKind& bugKind, Point at, int serial);

    /// As the tools see it now: a fly that is frozen or has fallen is an ant.
    [[nodiscard]] BugType type() const;
    /// False for toys and for a bug that has vanished into a hole: no finger and no tool hurts those.
    [[nodiscard]] bool canBeHurt() const { return !kind.isToy && !isHidden; }
    [[nodiscard]] bool hasFallen() const { return kind.isDaboor && hits < kind.hits; }
    [[nodiscard]] bool isJumper() const { return !kind.jumpFrames.empty(); }

    /// The picture that this cause of death leaves, at `usualSize`; a can leaves itself, flattened.
    [[nodiscard]] Picture remains(std::string SmashedImages::*cause, Size usualSize) const;

    /// Takes one hit short of death: a worm curls up, a two-hit fly falls, any other shows its damage.
    void wound();

    // Moving.

    /// Null leaves the bug standing.
    void setMover(std::unique_ptr<Mover> mover);
    /// Leaves the bug standing, and hands over the mover that it had.
    std::unique_ptr<Mover> takeMover();
    void takeStep(Tween step);
    void halt() { transition_.cancel(); }
    /// Lets the mover go on, unless the bug is held or the game is paused.
    void resumeBugTransition();

    /// The turn from the last heading to that of the way given, which becomes the last heading.
    Degrees getRotation(Point from, Point to);
    void face(Degrees direction) { rotation = previousAngle_ = direction; }

    // Being held.

    void freeze();
    void thaw();
    void setUnderNet(bool caught);
    [[nodiscard]] bool isFrozen() const { return frozen_; }
    [[nodiscard]] bool isUnderNet() const { return underNet_; }
    [[nodiscard]] bool isRounded() const { return uncurling_.pending(); }
    /// A curled worm no longer waits to uncurl, and so is no longer held by it.
    void stopUncurling() { uncurling_.cancel(); }

    /// Fades an invisible bug in. It goes on to fade out and in again, unless the radar is running by then.
    void Appear();

    const BugKind& kind;
    /// Counts up from 1 in each level.
    const int id;
    int hits;

    // What its death brings; whatever kills it may change these first.
    int score = 1;
    bool isCan;
    int numOfChilds;
    bool killedInAcid = false;
    bool soundDone = false;

    bool isGeneratedFromNest = false;
    /// On its way into a hole or a tank, or inside.
    bool willBeInsideTheHole = false;
    bool isHidden = false;
    /// It has come out of a hole, and no hole takes it again.
    bool isOutFromDist = false;
    /// The anteater has hold of it.
    bool isEscapedFromAntEater = false;

    /// The time of one step, for the movers that go in steps.
    Duration speed = slow;

private:
    void processWormBugFirstHit();
    void getWormBugMovementBack();
    void showState();
    void holdChanged();
    void dissolve();

    Field& field_;
    Degrees previousAngle_ = 1_deg;
    ScopedTask transition_;
    std::unique_ptr<Mover> mover_;
    Swarm& swarm_;
    bool frozen_ = false;
    bool underNet_ = false;
    ScopedTask uncurling_;
    ScopedTask fading_;
};

}  // namespace zandor
