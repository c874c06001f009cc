/*
 * Builds level 20 as a boss fight instead of a Script. begin() brings the boss in and gives her a
 * first set of loops; fight() then reads the hit count and swaps the loops or adds streams as it
 * crosses fixed bands; finish() ends the fight. The routes are built from timed moves, with
 * callbacks that breed, send bugs or smoke when the boss reaches that point.
 */
#include "bugs/waves.h"
#include "core/field/decorations.h"
#include "levels/boss_fight.h"
#include "levels/boss_fights.h"

namespace zandor {
namespace {

/// The Duchess flies loops from the middle of the room and back, wider ones as she is hurt.
class DuchessFight : public BossFight {
public:
    // There is no script to place the furniture, so the constructor puts it on the field directly.
    DuchessFight(Game& game, Node& view) : BossFight(game, view, 1, livingRoom) {
        addWhiteCarpet(field);
        addPilow(field);
        addTable(field);
    }

private:
    void begin() override {
        // She starts above the room, at y = -23, and stops at (167, 229), the point home() returns
        // and where the loops take over.
        enter(from(154, -23).wait(1s).to(167, 229, 0.1).wait(2s), {downTheRight(), stayHome(), downTheLeft()},
              4s);
    }

    void fight(int hits) override {
        // The bands leave holes: below 50 and from 96 to 99 nothing changes, and the loops set
        // last stay in force.
        if (hits >= 50 && hits <= 95) {
            if (every(5)) stream("2path", fly, slow);
        } else if (hits >= 100 && hits <= 150) {
            // Remembered for the next band, which chooses its loops by it.
            isRoused_ = true;
            setLoops({roundTheRight(), smokeHigh(), roundTheLeft()});
        } else if (hits >= 151 && hits <= 200) {
            if (every(6)) stream("3path", fly, high);
            // If the count jumps from below 100 straight past 150, isRoused_ is still false, and
            // she keeps the gentler opening loops with the spider dip added.
            setLoops(isRoused_ ? Loops{roundTheRight(), roundTheLeft(), dipWithSpiders()}
                               : Loops{downTheRight(), stayHome(), downTheLeft(), dipWithSpiders()});
        } else if (hits >= 201 && !std::exchange(isDesperate_, true)) {
            for (const Release& release : Wave_8(mBug, fly)) swarm.spawners.release(release);
            setLoops({roundTheRight(), roundTheLeft(), smokeLow()});
        }
    }

    void finish() override {
        boss()->ChangeBossFramesToAffected();
        boss()->protect(2.5s);
        flee();
    }

    // clang-format off
    static Route home() { return from(167, 229); }

    // Like the other loops, this one begins and ends at (167, 229), so any of them can follow any
    // other without a jump. Keep that when adding one. The callbacks capture this, so the fight
    // must outlive its routes.
    Route downTheRight() {
        return home().wait(1s)
            .to(220, 229, 0.3).wait(1s)
            .to(220, 340, 0.3).wait(0.5s).then([this] { breed({{35, 0.15}, {120, 0.15}, {200, 0.1}}); })
            .to(220, 229, 0.5).wait(1s)
            .to(167, 229, 0.3);
    }

    Route stayHome() {
        return home().wait(1s).then([this] {
            breed({{between(30, 100), 0.2}, {between(110, 200), 0.2}, {between(210, 290), 0.2}});
        });
    }

    Route downTheLeft() {
        return home().wait(1s)
            .to(50, 229, 0.3).wait(1s)
            .to(50, 350, 0.3).wait(1s).then([this] {
                breed({{between(30, 80), 0.15}, {between(160, 290), 0.15}});
                // fromBoss() is called inside the callback, after the move to (50, 350) and the
                // wait, not when the route is built.
                send(lBugT1, fromBoss().to(between(100, 290), 400, 0.25).to(200, 480, 0.15));
            })
            .to(50, 229, 0.5).wait(1s)
            .to(167, 229, 0.3);
    }

    Route roundTheRight() {
        return home().wait(0.5s).then([this] { breed({{between(50, 290), 0.15}}); })
            .to(167, 100, 0.3).wait(0.5s).then([this] {
                breed({{between(199, 290), 0.15}, {between(30, 180), 0.2}});
            })
            .to(220, 100, 0.5).wait(0.5s).then([this] {
                breed({{between(50, 120), 0.15}, {between(199, 290), 0.2}});
            })
            .to(220, 229, 0.2).wait(0.5s).then([this] { breed({{between(199, 290), 0.15}}); })
            .to(167, 229, 0.3).wait(0.1s);
    }

    Route smokeHigh() {
        // Goes up to y = 100 to smoke, while smokeLow() goes down to 380; y grows towards the
        // bottom of the room.
        return home().wait(0.1s)
            .to(167, 100, 0.5).wait(0.5s).then([this] { smoke(); })
            .to(167, 229, 0.5).wait(0.5s).then([this] {
                breed({{between(30, 100), 0.25}, {between(160, 290), 0.25}});
            });
    }

    Route roundTheLeft() {
        return home().wait(0.5s).then([this] { breed({{between(50, 290), 0.15}}); })
            .to(167, 100, 0.3).wait(0.5s).then([this] { breed({{between(50, 290), 0.2}}); })
            .to(50, 100, 0.5).wait(0.5s).then([this] {
                breed({{between(50, 120), 0.15}, {between(199, 290), 0.2}});
            })
            .to(50, 229, 0.2).wait(0.5s).then([this] {
                breed({{between(50, 290), 0.2}, {between(50, 180), 0.15}});
            })
            .to(167, 229, 0.3).wait(0.1s);
    }

    Route dipWithSpiders() {
        return home().wait(0.5s).then([this] {
                // Both spiders leave before the dip to y = 270, one for each side of the room.
                boss()->doGenerateEffect();
                send(mBug, fromBoss().to(50, 480, 0.15));
                send(mBug, fromBoss().to(300, 480, 0.15));
            })
            .to(167, 270, 0.5).wait(0.5s).then([this] { breed({{100, 0.15}, {150, 0.12}, {200, 0.15}}); })
            .to(167, 229, 0.3).wait(0.1s);
    }

    Route smokeLow() {
        return home().wait(1s)
            .to(167, 380, 0.5).wait(0.5s).then([this] { smoke(); })
            .to(167, 229, 0.5).wait(1s).then([this] {
                breed({{between(30, 100), 0.1}, {between(110, 150), 0.1}, {between(169, 290), 0.1}});
            });
    }
    // clang-format on

    bool isRoused_ = false;
    // Set on the first call with 201 hits or more, and not cleared again in this class.
    bool isDesperate_ = false;
};

}  // namespace

// Returns a finished scene, where the scripted levels fill in a Script they are given.
std::unique_ptr<Scene> level20(Game& game, Node& view) {
    return std::make_unique<DuchessFight>(game, view);
}

}  // namespace zandor
