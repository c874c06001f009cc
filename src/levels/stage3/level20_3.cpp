/*
 * Runs a boss fight in which the hits taken pick both the extra streams and the route that the
 * boss loops through. fight() sets that route, and the route's then() step launches the attack, so
 * his movement sets the rhythm of the volleys. begin() must come first, since it adds the eye that
 * raids and laser shots use. Plunges, dives and raids share one attack counter, while laser
 * volleys look up their bugs by hit count.
 */
#include <algorithm>
#include <array>

#include "bugs/boss/laser_eye.h"
#include "core/field/decorations.h"
#include "levels/boss_fight.h"
#include "levels/boss_fights.h"

namespace zandor {
namespace {

/// The kinds that his laser breeds, up to so many hits.
struct LaserBrood {
    int untilHits;
    // The kinds are held by reference, so they must outlive the table.
    const BugKind& main;
    const BugKind& second;
    // Only the row for 550 names a third kind; in the others the last shot repeats the second.
    const BugKind& last = second;
};

// Must stay sorted by untilHits, because laserVolley() does a binary search on it, and the last
// bound must cover the most hits at which he still fires. Bounds are inclusive: 430 hits give the
// third row, 431 the fourth.
const std::array<LaserBrood, 8> laserBroods{{
    {369, lBugT1, lBugT1},
    {400, lBugT1, fly},
    {430, mBug, fly},
    {460, ironBug, flyT2},
    {500, sardeen, invisibleBug},
    {550, lBugT2, smokeBug, motherBug2Childs},
    {609, mBug, ironBug},
    {649, sardeen, flyT2},
}};

constexpr RoutePace oneIron{.every = 400ms};
constexpr RoutePace twoIrons{.count = 2, .every = 400ms};

/// King Zandor waits above the garden and drops in for each attack: small bugs, iron bugs, raids on the
/// toolbar, then his laser. In the end he stays in sight, and the ground shakes.
class KingFight : public BossFight {
public:
    KingFight(Game& game, Node& view) : BossFight(game, view, 3, garden) {}

private:
    void begin() override {
        enter(above().to(160, -200, 0.5), {above().to(160, -10, 0.5).wait(1s)}, 5s);
        eye_ = &boss()->add<LaserEye>(field);
    }

    // Bounds are inclusive, so 120 hits still plunge and 121 start the dives. During the plunges
    // one stream of flies runs from 30 to 60 hits, none from 61 to 69, and flies and cans together
    // from 70.
    void fight(int hits) override {
        if (hits <= 120) {
            if (hits >= 30 && hits <= 60 && every(2)) stream("2path", fly, high);
            if (hits >= 70 && every(3)) {
                stream("1path", fly, extraHigh);
                stream("2path", sardeen, extraHigh);
            }
            setLoops({plunge(hits < 20 ? 1s : 0.1s)});
        } else if (hits <= 250) {
            if (hits >= 200 && every(4)) stream("2path", fly_2h, high);
            setLoops({dive()});
        } else if (hits <= 350) {
            if (hits >= 320 && every(2)) stream("2path", fly_2h, high);
            setLoops({dropIn(2s, [this] { raid(); })});
        } else if (hits <= 550) {
            setLoops({dropIn(3s, [this] { laserVolley(); })});
        } else {
            if (every(5)) shake.shakeScreen(3s);
            if (every(6)) smoke();
            setLoops({siege()});
        }
    }

    // The end is a chain of delays: 4s of waiting, a 3s move to the centre's height under a mask
    // one unit larger than he is, then the collapse. The win check starts only there, so it can't
    // cut the scene short. The mask must remain his child until collapse removes it.
    void finish() override {
        after(4s, [this] {
            const Size size{boss()->size.width + 1, boss()->size.height + 1};
            Node& dieImage = boss()->add<Image>(Picture{"boss_mask.png", size});
            const auto collapse = [this, &dieImage] {
                dieImage.remove();
                boss()->ChangeBossFramesToAffected();
                playDeathCry();
                winCheck.startCheckingIfWon(3s);
            };
            moveBoss({.y = contentCentre.y, .time = 3s, .onComplete = collapse});
        });
    }

    // clang-format off
    static Route above() { return from(160, -200).wait(0.1s); }

    Route plunge(Duration stay) {
        return above()
            .to(160, 70, 0.5).wait(stay).then([this] { smallBugVolley(); })
            .to(160, -200, 0.5).wait(2s);
    }

    /// Tools on the field draw his next dive down over them.
    Route dive() {
        // The route takes the depth as it stands now, and the callback changes it only for a dive
        // built later. The first goes to 70; after that it is 350 with tools on the field and 100
        // without.
        return above()
            .to(160, diveDepth_, 0.5).wait(0.1s)
            .to(160, 100, 0.5).wait(1s).then([this] {
                diveDepth_ = field.BossToolsTable.empty() ? 100 : 350;
                ironVolley();
            })
            .to(160, -200, 0.5).wait(2s);
    }

    static Route dropIn(Duration stay, std::function<void()> attack) {
        return above()
            .to(160, 100, 0.5).wait(stay).then(std::move(attack))
            .to(160, -200, 0.5).wait(2s);
    }

    Route siege() {
        return from(160, 0).wait(0.1s)
            .to(160, 100, 0.5).wait(3s).then([this] {
                // Holds him at once, where the volley's own stop comes 0.1s later. It is the
                // volley's play() at 0.9s that releases him for the climb.
                boss()->stop();
                laserVolley();
            })
            .to(160, 0, 0.1).wait(2s);
    }
    // clang-format on

    void smallBugVolley() {
        const bool smokes = boss()->hits >= 70;
        switch (nextShape()) {
            case 0:
                send({{110, 0.2}, {160, 0.15}, {210, 0.2}});
                sendSidePair(lBugT1, 0.15, atOnce);
                if (smokes) smoke();
                break;
            case 1: send({{60, 0.2}, {110, 0.2}, {160, 0.15}, {210, 0.2}, {260, 0.2}}); break;
            case 2:
                sendZigZagPair(lBugT1, 0.3, atOnce);
                if (smokes) smoke();
                break;
            case 3:
                send({{110, 0.3}, {160, 0.3}, {210, 0.3}});
                sendSidePair(lBugT1, 0.3, atOnce);
                break;
            // nextShape() returns 0 to 4, so this is the fifth shape.
            default: send({{60, 0.3}, {110, 0.2}, {160, 0.3}, {210, 0.2}, {260, 0.3}});
        }
    }

    void ironVolley() {
        const bool smokes = boss()->hits >= 200;
        const auto sendIron = [this](RoutePace pace, double x, double speed) {
            send(ironBug, fromBoss().to(x, 480, speed), pace);
        };
        switch (nextShape()) {
            case 0:
                sendIron(oneIron, 110, 0.2);
                sendIron(oneIron, 160, 0.1);
                sendIron(oneIron, 210, 0.2);
                sendSidePair(ironBug, 0.15, twoIrons);
                if (smokes) smoke();
                break;
            case 1:
                sendIron(twoIrons, 60, 0.2);
                sendIron(oneIron, 110, 0.2);
                sendIron(twoIrons, 160, 0.15);
                sendIron(oneIron, 210, 0.2);
                sendIron(twoIrons, 260, 0.2);
                break;
            case 2:
                sendZigZagPair(ironBug, 0.2, twoIrons);
                if (smokes) smoke();
                break;
            case 3:
                // Two bugs in each of three lanes and two down each side make ten, as many as the
                // five lanes of the default shape.
                for (const double x : {110, 160, 210}) sendIron(twoIrons, x, 0.2);
                sendSidePair(ironBug, 0.2, twoIrons);
                break;
            default:
                for (const double x : {60, 110, 160, 210, 260}) sendIron(twoIrons, x, 0.2);
        }
    }

    void raid() {
        // The theft passes the tool's slot to the callback, so the red beam strikes there
        // whichever shape follows.
        tools.theft.stealTool([this](Point slot) { eye_->doLaserEffect(slot, LaserEye::Beam::red); });
        switch (nextShape()) {
            case 0: stream("6path", mBugT2, extraHigh, 1s); break;
            case 1:
                for (int pair = 0; pair < 2; ++pair) {
                    swarm.spawners.generateJumpersBug({jumberBug, 5});
                    swarm.spawners.generateJumpersBug({jumperBugT2, 3});
                }
                break;
            case 2:
                stream("3path", eggyBug, extraHigh, 1s);
                sendSidePair(mBug, 0.15, atOnce);
                break;
            case 3: stream("4path", motherBug6Childs, slow, 1s); break;
            default: stream("4path", invisibleBug, high); smoke();
        }
    }

    /// Five shots from left to right, for which he holds still.
    void laserVolley() {
        const LaserBrood& brood =
            *std::ranges::lower_bound(laserBroods, boss()->hits, {}, &LaserBrood::untilHits);
        // He stops with the first shot at 0.1s and plays on with the last at 0.9s, so a change to
        // the shots' delays must move these two calls as well.
        after(0.1s, [this] { boss()->stop(); });
        shoot(0.1s, 30, brood.main);
        shoot(0.3s, 70, brood.main);
        shoot(0.5s, 120, brood.second);
        shoot(0.7s, 200, brood.main);
        shoot(0.9s, 280, brood.last);
        after(0.9s, [this] { boss()->play(); });
    }

    /// A bug springs up where the beam strikes.
    void shoot(Duration delay, double x, const BugKind& kind) {
        // Drawn before the delay, so that the beam and the bug share one point. The callback holds
        // the kind by reference, so the kind must still exist when the delay ends.
        const Point target = Spot{x, between(160, 400)}.draw(field.random);
        after(delay, [this, target, &kind] {
            eye_->doLaserEffect(target, LaserEye::Beam::blue);
            send(kind, Route{target}.wait(0.5s).to(between(30, 290), 480, 0.2));
        });
    }

    void sendSidePair(const BugKind& kind, double speed, RoutePace pace) {
        for (const double x : {270, 50}) send(kind, from(162, 37).pace(speed).to(x, 94).to(x, 501), pace);
    }

    // The two paths mirror each other: one heads for x 270 first and the other for 50, and they
    // change sides at y 200 and again at 400.
    void sendZigZagPair(const BugKind& kind, double speed, RoutePace pace) {
        send(kind, from(162, 37).pace(speed).to(270, 94).to(50, 200).to(270, 400).to(270, 480), pace);
        send(kind, from(162, 37).pace(speed).to(50, 94).to(270, 200).to(50, 400).to(50, 480), pace);
    }

    /// Each attack has five shapes, and one count runs through them all.
    int nextShape() { return attacks_++ % 5; }

    // Null until begin() sets it. raid() and shoot() use it unchecked, so no attack may be started
    // earlier. The boss holds the eye as a child, and this only points to it.
    LaserEye* eye_ = nullptr;
    double diveDepth_ = 70;
    // Not reset between phases: after seven plunges, which use counts 0 to 6, the first dive gets
    // 7 % 5 = 2, the zigzag.
    int attacks_ = 0;
};

}  // namespace

std::unique_ptr<Scene> level20_3(Game& game, Node& view) {
    return std::make_unique<KingFight>(game, view);
}

}  // namespace zandor
