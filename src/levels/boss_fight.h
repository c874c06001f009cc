#pragma once

#include <functional>
#include <initializer_list>

#include "bugs/boss/boss.h"
#include "bugs/random_stream.h"
#include "levels/level.h"

namespace zandor {

/// The last level of a stage. It has no timetable: the boss breeds bugs at the stops of its loops, and
/// once a second the fight looks at the boss's hits and chooses the loops and whatever else attacks.
class BossFight : public Level {
public:
    [[nodiscard]] Boss* boss() const final { return boss_; }

protected:
    /// One small bug's way from the boss straight to the bottom edge.
    struct Dash {
        Number x;
        double speed = walkingSpeed;
    };

    static constexpr RoutePace atOnce{.every = 1ms};

    BossFight(Game& game, Node& view, int stage, const Picture& room);

    // What each fight fills in.

    /// Brings the boss on, through `enter`.
    virtual void begin() = 0;
    /// At every tick until the boss is beaten.
    virtual void fight(int hits) = 0;
    /// Once; it must end by starting the win check.
    virtual void finish() = 0;

    // The words that fights are written in.

    void enter(const Route& entry, Loops loops, Duration protection);
    /// The boss finishes the loop it is on first.
    void setLoops(Loops loops) { boss_->flight.AllLoopsList = std::move(loops); }

    /// Whether this tick is a multiple of `ticks`.
    [[nodiscard]] bool every(int ticks) const { return tick_ % ticks == 0; }
    void after(Duration delay, std::function<void()> action);

    /// The start of a route at the boss, as it stands now.
    [[nodiscard]] Route fromBoss() const { return Route{boss_->position}; }
    void send(const BugKind& kind, const Route& route, RoutePace pace = atOnce);
    void send(std::initializer_list<Dash> dashes);
    /// The same, with the boss's breeding look and sound.
    void breed(std::initializer_list<Dash> dashes);
    void stream(PathSelector selector, const BugKind& kind, Duration speed, Duration delay = 1ms);
    void smoke();

    /// Takes the boss off its loops and moves it.
    void moveBoss(Tween move);
    void playDeathCry();
    /// To the middle of the screen and out through the top, and then the win check.
    void flee();

private:
    void tick();
    void firstMove();
    void secondMove();
    /// One move up and aside; once the boss is above the top edge, the win check instead.
    void zigZag(double sway, std::function<void()> next);

    int stage_;
    int tick_ = 0;
    Boss* boss_ = nullptr;
    bool beaten_ = false;
};

}  // namespace zandor
