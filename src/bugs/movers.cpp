/*
 * Moves bugs by handing them one tween at a time, whose end starts the next. The functions at the
 * bottom build a mover and give it to the bug; proceed() then starts whatever step is due, and
 * starts it again for a bug that was held. A mover's place in its plan therefore advances only
 * when a step has ended. Runners share the escape, while the straight walk leaves its end to a
 * callback.
 */
#include "bugs/movers.h"

#include "bugs/egg.h"
#include "bugs/paths/paths.h"
#include "bugs/swarm.h"
#include "core/field/decorations.h"
#include "core/field/shields.h"

namespace zandor {
namespace {

constexpr Degrees down = 90_deg;

/// A mover whose way ends in the bug's escape.
class Runner : public Mover {
public:
    Runner(Swarm& swarm, Bug& bug) : swarm_(swarm), bug_(bug) {}

protected:
    /// True when the bug was below the escape line, and so is gone.
    bool escapeIfThrough() {
        // alive() gives the answer, so a bug that was already gone also stops its mover here.
        if (bug_.position.y > escapeLine) swarm_.removeEscapedBug(bug_);
        return !bug_.alive();
    }

    Swarm& swarm_;
    Bug& bug_;
};

/// A chain of short steps, which is also what an egg layer counts.
class Stepper : public Runner {
public:
    using Runner::Runner;

    void proceed() final {
        if (escapeIfThrough()) return;
        std::optional<Tween> step = nextStep();
        if (!step) return;
        step->onComplete = [this] {
            ++currentIndex_;
            proceed();
        };
        bug_.takeStep(std::move(*step));
        layEgg();
    }

protected:
    /// None leaves the bug standing.
    virtual std::optional<Tween> nextStep() = 0;

    std::size_t currentIndex_ = 0;

private:
    void layEgg() {
        constexpr double dropLine = 420;
        const int interval = bug_.kind.spawningAt;
        // With an interval of 3, three steps bring the count to 3 and the fourth drops the egg;
        // the count then restarts at 1, so eggs follow every third step. A count that comes due at
        // the drop line or below runs on past the interval, and this mover lays no more.
        if (interval > 0 && finalSpawnTime_ == interval && bug_.position.y < dropLine) {
            dropEgg(swarm_, bug_.position);
            finalSpawnTime_ = 0;
        }
        ++finalSpawnTime_;
    }

    int finalSpawnTime_ = 0;
};

class PathMover : public Stepper {
public:
    PathMover(Swarm& swarm, Bug& bug, const BugPath& path) : Stepper(swarm, bug), points_(path.points) {}

private:
    std::optional<Tween> nextStep() override {
        // The sum also covers an empty path, where size() - 1 would wrap round. A bug on the last
        // point is left standing.
        if (currentIndex_ + 1 >= points_.size()) return std::nullopt;
        const Point next = points_[currentIndex_ + 1];
        bug_.rotation += bug_.getRotation(points_[currentIndex_], next);
        return Tween{.position = next, .time = bug_.speed};
    }

    // Not a copy, so the path has to outlive the mover.
    const std::vector<Point>& points_;
};

class LineMover : public Stepper {
public:
    struct Gait {
        double stride = 10;
        double speedingAtY = 0;
        Duration xSpeed = 0ms;
    };

    LineMover(Swarm& swarm, Bug& bug, Gait gait) : Stepper(swarm, bug), gait_(gait) { bug.face(down); }

private:
    std::optional<Tween> nextStep() override {
        const double y = bug_.position.y;
        // With speedingAtY 200 and a stride of 18, a step from 190 takes the full time and the
        // next, from 208, is shorter by xSpeed, which has to stay below the bug's speed.
        return Tween{.y = y + gait_.stride,
                     .time = y >= gait_.speedingAtY ? bug_.speed - gait_.xSpeed : bug_.speed};
    }

    Gait gait_;
};

class StraightMover : public Mover {
public:
    StraightMover(Bug& bug, Point destination, std::optional<Duration> time, std::function<void()> onArrival)
        : bug_(bug), destination_(destination), time_(time), onArrival_(std::move(onArrival)) {}

    void proceed() override {
        // Two equal points give no direction, so the bug then keeps the way it faces.
        if (bug_.position != destination_) bug_.face(heading(bug_.position, destination_));
        // The given time is for the whole way and is used once. A bug held halfway through a walk
        // of 4 s would otherwise take 4 s again for the remaining half.
        const Duration time =
            std::exchange(time_, {}).value_or(computeChildsSpeed(bug_.position, destination_));
        // onArrival_ is copied, since a later call needs it again.
        bug_.takeStep({.position = destination_, .time = time, .onComplete = onArrival_});
    }

private:
    Bug& bug_;
    Point destination_;
    std::optional<Duration> time_;
    std::function<void()> onArrival_;
};

// The phase tells proceed() where to pick up the route, so a bug held on its way to a stop repeats
// neither its wait nor its turn. There has to be at least one stop, because arrive() reads the
// current one unless it is the last.
class RouteMover : public Runner {
public:
    RouteMover(Swarm& swarm, Bug& bug, DelayPoints points) : Runner(swarm, bug), points_(std::move(points)) {
        bug.rotation = down;
    }

    void proceed() override {
        switch (phase_) {
            case Phase::arriving: return arrive();
            case Phase::waiting: return;  // The wait runs on while the bug is held.
            case Phase::leaving: return leave();
            case Phase::walking: return walk();
        }
    }

private:
    enum class Phase { arriving, waiting, leaving, walking };

    void arrive() {
        phase_ = Phase::waiting;
        // Above the escape line, the last stop keeps the bug standing, and a drop marked there is
        // not carried out.
        if (escapeIfThrough() || stopPointNumber_ + 1 == points_.size()) return;
        if (points_[stopPointNumber_].drop) putLoadDown();
        const auto setOut = [this] {
            // Set before the bug resumes, or the next proceed() would find the route still waiting
            // and do nothing.
            phase_ = Phase::leaving;
            bug_.resumeBugTransition();
        };
        wait_ = swarm_.field.timers.performAfterDelay(points_[stopPointNumber_].delay, setOut).endsWith(bug_);
    }

    void leave() {
        phase_ = Phase::walking;
        const DelayPoint& next = points_[stopPointNumber_ + 1];
        // The constructor faced the bug down for its first wait; the first turn has to be added to
        // zero instead.
        if (stopPointNumber_ == 0) bug_.rotation = 0_deg;
        if (bug_.position != next.position) {
            // A turn that is left out here is made up for at the next stop.
            if (!points_[stopPointNumber_].reverse)
                bug_.rotation += bug_.getRotation(bug_.position, next.position);
            bug_.speed = computeChildsSpeed(bug_.position, next.position, next.speed);
        }
        walk();
    }

    void walk() {
        const DelayPoint& next = points_[stopPointNumber_ + 1];
        bug_.takeStep({.position = next.position,
                       .time = computeChildsSpeed(bug_.position, next.position, next.speed),
                       .onComplete = [this] {
                           ++stopPointNumber_;
                           arrive();
                       }});
    }

    void putLoadDown() {
        Node& load = swarm_.field.layers.getHolesDisplayGroups().add<Image>(coverObject, bug_.position);
        load.rotation = bug_.rotation;
        AddObjectsTouchListener(swarm_.field, load);
        bug_.changeFrames(bug_.kind.frames, bug_.kind.frameSize);
    }

    DelayPoints points_;
    std::size_t stopPointNumber_ = 0;  ///< From 0: the one that the bug stands on or last left.
    Phase phase_ = Phase::arriving;
    ScopedTask wait_;
};

// The tweens only turn the bug; its position changes in one go when a hop ends. With four points,
// two hops land on the second and third, and the last one removes the bug. towardsNext() needs a
// point ahead, so there must be at least two.
class JumpMover : public Runner {
public:
    JumpMover(Swarm& swarm, Bug& bug, std::vector<Point> points)
        : Runner(swarm, bug), points_(std::move(points)) {}

    void proceed() override {
        // A bug held in mid-hop may still show its jump frames, so it goes back to the usual ones
        // before it turns.
        bug_.changeFrames(bug_.kind.frames);
        bug_.takeStep({.rotation = towardsNext(),
                       .time = std::exchange(turnTime_, 500ms),
                       .onComplete = [this] { jump(); }});
    }

private:
    [[nodiscard]] Degrees towardsNext() const { return heading(bug_.position, points_[currentIndex_ + 1]); }

    void jump() {
        bug_.changeFrames(bug_.kind.frames);
        bug_.takeStep({.rotation = towardsNext(),
                       .time = 500ms,
                       .delay = 1ms * swarm_.field.random.between(100, 1500),
                       .onStart = [this] { crouch(); },
                       .onComplete = [this] { land(); }});
    }

    void crouch() {
        bug_.changeFrames(bug_.kind.jumpFrames);
        bug_.setSpeed(0.2);
    }

    void land() {
        if (++currentIndex_ + 1 == points_.size()) return swarm_.removeEscapedBug(bug_);
        // Has to come before jump(), which takes its heading from the new position.
        bug_.position = points_[currentIndex_];
        jump();
    }

    std::vector<Point> points_;
    std::size_t currentIndex_ = 0;
    Duration turnTime_ = 1s;  ///< A newcomer takes longer to find its bearings.
};

class FallMover : public Runner {
public:
    // The landing is fixed once, so a fall that is held and resumed still ends at the same point.
    // From (100, 200) it is (115, 230). From (100, 420) it is the bug's own position, which gives
    // no heading, and so the bug faces down.
    FallMover(Swarm& swarm, Bug& bug) : Runner(swarm, bug), landing_(bug.position + drop(bug.position)) {
        bug.face(landing_ == bug.position ? down : heading(bug.position, landing_));
    }

    void proceed() override {
        bug_.stop();
        bug_.takeStep(
            {.position = landing_, .time = 80ms, .easing = easing::inOutBounce, .onComplete = [this] {
                 bug_.play();
                 // Goes last, because it puts another mover in the place of this one.
                 moveOverLinearPath(swarm_, bug_);
             }});
    }

private:
    /// Away from the right edge, and not at all when that would be close to an escape.
    static Point drop(Point from) {
        if (from.x >= 255) return {-15, 30};
        return from.y >= 410 ? Point{} : Point{15, 30};
    }

    Point landing_;
};

}  // namespace

void moveOverPath(Swarm& swarm, Bug& bug, const BugPath& path) {
    bug.setMover(std::make_unique<PathMover>(swarm, bug, path));
}

void moveOverLinearPath(Swarm& swarm, Bug& bug) {
    bug.setMover(std::make_unique<LineMover>(swarm, bug, LineMover::Gait{}));
}

void moveOverLinearPathNonConstantSpeed(Swarm& swarm, Bug& bug, double speedingAtY, Duration xSpeed) {
    const LineMover::Gait gait{.stride = 18, .speedingAtY = speedingAtY, .xSpeed = xSpeed};
    bug.setMover(std::make_unique<LineMover>(swarm, bug, gait));
}

void moveChildOverLinearPath(Swarm& swarm, Bug& bug, Point destination, std::optional<Duration> time) {
    bug.setMover(std::make_unique<StraightMover>(bug, destination, time,
                                                 [&swarm, &bug] { swarm.removeEscapedBug(bug); }));
}

void walkToHole(Bug& bug, Point entrance, std::function<void()> onArrival) {
    // While this is set, further touches of a hole's leaves do not start the walk again; the hole
    // clears it when it lets the bug out.
    bug.willBeInsideTheHole = true;
    bug.setMover(std::make_unique<StraightMover>(bug, entrance, std::nullopt, std::move(onArrival)));
}

void moveOverPointsWithDelay(Swarm& swarm, Bug& bug, DelayPoints points) {
    bug.setMover(std::make_unique<RouteMover>(swarm, bug, std::move(points)));
}

void moveJumpersOverRandomPoints(Swarm& swarm, Bug& bug, std::vector<Point> points) {
    bug.setMover(std::make_unique<JumpMover>(swarm, bug, std::move(points)));
}

void fallAndWalk(Swarm& swarm, Bug& bug) {
    bug.setMover(std::make_unique<FallMover>(swarm, bug));
}

}  // namespace zandor
