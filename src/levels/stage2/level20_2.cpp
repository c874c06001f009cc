/*
 * Runs a boss fight whose course depends on the number of hits. The base class calls three hooks:
 * one brings the boss in with his first loops, one picks loops and helpers for the current hits,
 * and one ends the fight. Loops are routes with actions hung on their stops, and these actions
 * send bugs, show or hide the boss and choose where he appears next. That choice is kept in
 * members, which the route builders read when the next loop is built.
 */
#include <array>

#include "bugs/boss/cheese.h"
#include "core/field/decorations.h"
#include "levels/boss_fight.h"
#include "levels/boss_fights.h"

namespace zandor {
namespace {

// These are ranges, not drawn numbers, so the same constant can give a different x at each use.
constexpr Number leftSide = between(30, 100);
constexpr Number middle = between(110, 150);
constexpr Number rightSide = between(160, 290);

/// The Chef starts with loops. Then he roams the kitchen unseen, shows himself only to attack, and near
/// his end goes for a cheese.
class ChefFight : public BossFight {
public:
    ChefFight(Game& game, Node& view) : BossFight(game, view, 2, kitchen) {}

private:
    void begin() override {
        // The entrance ends at (167, 229), the point home() returns. The loops start from there
        // and those that travel come back to it, so they can follow one another in any order
        // without a jump.
        enter(from(154, -23).wait(1s).to(167, 229, 0.1).wait(2s),
              {downTheRight(), stayHome(), downTheLeft(), upAndSmoke()}, 4s);
    }

    void fight(int hits) override {
        // Below 20 hits the loops from begin() run on undisturbed.
        if (hits < 20) return;
        if (hits <= 60) {
            if (every(5)) stream("2path", fly, high);
        } else if (hits <= 99) {
            if (every(5)) stream("2path", mBug, high);
        } else if (hits <= 200) {
            // The route takes column_, top_ and low_ as plain numbers when it is built. A new
            // choice made during a loop therefore shows in a route built by a later call, not in
            // the one already made.
            setLoops({appearAndDescend()});
            if (hits >= 151 && every(5)) sendFliesWith(mBug, 65ms);
        } else if (hits <= 319) {
            setLoops({appearAnd([this] { spiderVolley(); })});
            if (hits >= 300 && every(5)) sendFliesWith(ironBug, extraHigh);
        } else if (!std::exchange(cheeseIsOut_, true)) {
            // std::exchange sets the flag and tests its old value in one step, so the cheese is
            // put out once, on the first call with 320 hits or more. Later calls fall through to
            // the next branch, which changes nothing until getHealth is set.
            putBossHealthCheese(field, {160, 400});
            setLoops({goForTheCheese()});
        } else if (boss()->getHealth) {
            setLoops({appearAnd([this] { ironVolley(); })});
        }
    }

    void finish() override {
        boss()->ChangeBossFramesToAffected();
        after(3s, [this] {
            // A loop may have left him hidden, so he is made visible before he flees.
            boss()->visible = true;
            boss()->protect(2s);
            flee();
        });
    }

    // clang-format off
    static Route home() { return from(167, 229); }

    Route downTheRight() {
        return home().wait(0.1s)
            .to(220, 229, 0.5).wait(0.1s)
            .to(220, 315, 0.5).wait(0.5s).then([this] { breed({{35, 0.18}, {120, 0.18}, {200, 0.1}}); })
            .to(220, 229, 0.5).wait(0.1s)
            .to(167, 229, 0.5);
    }

    Route stayHome() {
        return home().wait(0.5s).then([this] {
            breed({{leftSide, 0.15}, {between(110, 200), 0.15}, {between(210, 290), 0.15}});
        });
    }

    // The bug sent from here starts where the boss stands, at (50, 350), and goes on down to 400
    // and 480. Breeding and sending hang on the lowest stop, before the way back.
    Route downTheLeft() {
        return home().wait(0.1s)
            .to(50, 229, 0.5).wait(0.1s)
            .to(50, 350, 0.5).wait(0.5s).then([this] {
                breed({{between(30, 80), 0.15}, {rightSide, 0.15}});
                send(lBugT1, fromBoss().to(between(100, 290), 400, 0.2).to(200, 480, 0.2));
            })
            .to(50, 229, 0.5).wait(0.1s)
            .to(167, 229, 0.3);
    }

    Route upAndSmoke() {
        return home().wait(0.1s)
            .to(167, 100, 0.5).wait(0.5s).then([this] {
                breed({{between(30, 80), 0.2}, {middle, 0.2}, {rightSide, 0.2}});
            })
            .to(167, 229, 0.5).wait(1s).then([this] { smoke(); });
    }

    Route appearAndDescend() {
        return from(column_, top_).wait(0.5s)
            .to(column_, top_, 0.3).wait(2s).then([this] {
                boss()->protect(1s);
                boss()->visible = true;
            })
            .to(column_, low_, 0.3).wait(2s).then([this] {
                // The breeding is done before he vanishes. Protection starts after 0.5s and lasts
                // 1s, and he is hidden at 1s, so it covers the moment he disappears and half a
                // second more.
                breed({{leftSide, 0.15}, {middle, 0.15}, {rightSide, 0.15}});
                chooseNextDescent();
                protectShortly();
                hideAfter(1s);
            });
    }

    Route appearAnd(const std::function<void()>& volley) {
        // The step runs long after this method has returned, so the lambda keeps its own copy of
        // volley; a captured reference could be left dangling.
        return from(column_, top_).wait(2s)
            .to(column_, top_, 0.1).wait(2s).then([this, volley] {
                boss()->visible = true;
                boss()->doGenerateEffect();
                protectShortly();
                countToSmoke();
                volley();
                // Chosen after the volley for the next appearance. The volleys read the boss's
                // actual position, so the new numbers do not disturb them.
                column_ = field.random.between(50, 270);
                top_ = field.random.between(70, 320);
                hideAfter(2s);
            });
    }

    // He comes down the column of the cheese, which lies at (160, 400), and stops at 345, just
    // above it. Once getHealth is set, another round of this loop leaves him unseen.
    Route goForTheCheese() {
        return from(160, 70).wait(0.5s).then([this] { boss()->openYourMoth = true; })
            .to(160, 70, 0.3).wait(1s).then([this] {
                boss()->protect(1s);
                boss()->visible = !boss()->getHealth;
            })
            .to(160, 345, 0.2).wait(3s).then([this] {
                boss()->doEatEffect();
                hideAfter(2s);
            });
    }
    // clang-format on

    void spiderVolley() {
        send({{leftSide, 0.2}, {rightSide, 0.2}});
        // High up there is room below him for a pair that turns 60 further down. From y 250 on, a
        // third bug down the middle takes its place.
        if (isHighUp()) {
            sendCrossingPair(mBug, boss()->position.y + 60);
        } else {
            send({{middle, 0.2}});
        }
    }

    void ironVolley() {
        const double y = boss()->position.y;
        if (isHighUp()) {
            sendCrossingPair(ironBug, y + 50);
        } else {
            // Low down, the pair first climbs 100 and then runs for the outer edges. With the boss
            // at y 300 they turn at 200; as this branch needs 250 or more, the turn is at 150 or
            // lower on the screen.
            send(ironBug, fromBoss().pace(0.2).to(between(90, 120), y - 100).to(between(30, 70), 480));
            send(ironBug, fromBoss().pace(0.2).to(between(170, 200), y - 100).to(between(250, 290), 480));
        }
        send({{leftSide, 0.2}, {rightSide, 0.2}});
    }

    // The two routes swap sides, so they cross below the turn. The ranges end at 100 and begin at
    // 200, which keeps the bugs at least 100 apart where they turn.
    void sendCrossingPair(const BugKind& kind, double turningY) {
        constexpr Number farRight = between(200, 290);
        send(kind, fromBoss().pace(0.2).to(leftSide, turningY).to(farRight, 480));
        send(kind, fromBoss().pace(0.2).to(farRight, turningY).to(leftSide, 480));
    }

    void sendFliesWith(const BugKind& crawler, Duration speed) {
        stream("2path", fly, extraHigh);
        stream("LinearPath", crawler, speed);
    }

    void chooseNextDescent() {
        // Pairs of top and low. The first is smaller in each, so he really descends; a new pair
        // must keep that order. Height and column are picked separately, which gives sixteen
        // combinations, and the same one may come twice running.
        constexpr std::array<std::pair<int, int>, 4> heights{{{70, 320}, {200, 320}, {70, 220}, {130, 290}}};
        constexpr std::array columns{50, 100, 170, 270};
        std::tie(top_, low_) = field.random.pick(heights);
        column_ = field.random.pick(columns);
    }

    /// Smoke comes with the fifth volley, and then with every third.
    void countToSmoke() {
        // Counting from 5, four volleys return early and the fifth brings smoke and sets the count
        // to 3, so the next smoke comes with volleys 8 and 11. Spider and iron volleys share the
        // count.
        if (--volleysToSmoke_ > 0) return;
        volleysToSmoke_ = 3;
        smoke();
    }

    void protectShortly() {
        after(0.5s, [this] { boss()->protect(1s); });
    }
    void hideAfter(Duration delay) {
        after(delay, [this] { boss()->visible = false; });
    }
    // y grows downwards, so a small y is high; exactly 250 counts as low.
    [[nodiscard]] bool isHighUp() const { return boss()->position.y < 250; }

    // Where he appears next, and how far he descends from there.
    int column_ = 150;
    // Together with column 150, these values serve the first descent, from 70 to 200, before
    // anything has been picked.
    int top_ = 70;
    int low_ = 200;

    int volleysToSmoke_ = 5;
    bool cheeseIsOut_ = false;
};

}  // namespace

// The class is hidden in the anonymous namespace, so this function is the way to create the fight.
std::unique_ptr<Scene> level20_2(Game& game, Node& view) {
    return std::make_unique<ChefFight>(game, view);
}

}  // namespace zandor
