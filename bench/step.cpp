// One step of the game without drawing, against a physics engine's step over the same bodies.

#include <array>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "crowd.h"

namespace zandor {
namespace {

// A round sensor uses `size.width` as its diameter and ignores the height, so the first one has a
// radius of 80 points.
struct Sensor {
    Point at;
    Size size;
    bool round = false;
};

/// The shapes of six of the game's tools.
constexpr std::array<Sensor, 6> sensors{{
    {{80, 120}, {160, 160}, true},  // Fire
    {{240, 120}, {48, 48}},         // Poison
    {{160, 215}, {264, 6}},         // Laser
    {{80, 330}, {160, 160}},        // Bomb
    {{240, 330}, {160, 160}},       // The tower's ring
    {{160, 430}, {70, 70}, true},   // Saw
}};

/// Both sides tell how many contacts began in a step, which shows that they do the same work.
void reportContacts(benchmark::State& state, double contacts) {
    // The flag makes the library divide the total by the number of iterations, so 300 contacts
    // over 1000 steps are reported as 0.3.
    state.counters["contacts"] = {contacts, benchmark::Counter::kAvgIterations};
}

void gameStep(benchmark::State& state) {
    HeadlessGame game;
    Level& level = game.openEmptyLevel();
    double contacts = 0;
    const auto count = [&](ContactPhase phase, Node&) {
        if (phase == ContactPhase::began) ++contacts;
    };
    for (const auto& [at, size, round] : sensors) {
        BodySpec spec{.filter = toolFilter, .onContact = count};
        if (round) spec.shape = CircleShape{size.width / 2};
        level.field.physics.addBody(level.field.layers.getEffectDG().add(size, at, anchor::centre), spec);
    }
    const Crowd crowd{game, static_cast<std::size_t>(state.range())};

    // The crowd's constructor has already played its gathering time over the sensors, and those
    // contacts belong to no measured step.
    contacts = 0;
    for ([[maybe_unused]] auto _ : state) game.platform.step();
    reportContacts(state, contacts);
    state.counters["bugs"] = static_cast<double>(level.swarm.getActiveBugsTable().size());
}

/// Box2D is tuned for bodies of about a metre.
float metres(double points) {
    // Thirty points make a metre, so a bug 48 points wide would be 1.6 metres.
    return static_cast<float>(points / 30);
}

b2PolygonShape boxOf(Size size) {
    b2PolygonShape box;
    // `SetAsBox` takes half the width and half the height. The sensor of 264 by 6 points becomes
    // 4.4 by 0.1 here.
    box.SetAsBox(metres(size.width / 2), metres(size.height / 2));
    return box;
}

class BareWorld : b2ContactListener {
public:
    explicit BareWorld(const std::vector<Crowd::Pose>& poses) {
        world_.SetAllowSleeping(false);  // Being moved by hand does not wake a body.
        world_.SetContactListener(this);
        for (const auto& [at, size, round] : sensors) {
            b2CircleShape circle;
            circle.m_radius = metres(size.width / 2);
            // The temporary box lives until the end of this statement, which is long enough
            // because `CreateFixture` clones the shape it is given.
            round ? add(b2_staticBody, at, circle, toolFilter)
                  : add(b2_staticBody, at, boxOf(size), toolFilter);
        }
        for (const Crowd::Pose& pose : poses) {
            bugs_.push_back(add(b2_dynamicBody, pose.position, boxOf(pose.size), bugFilter));
        }
    }

    // Body `i` follows pose `i`, so `poses` must hold at least as many entries as the frame given
    // to the constructor. A member's kind depends on its place alone, so a newborn takes over the
    // body of the bug before it and the box is not rebuilt.
    void step(const std::vector<Crowd::Pose>& poses) {
        for (std::size_t i = 0; i < bugs_.size(); ++i) {
            bugs_[i]->SetTransform({metres(poses[i].position.x), metres(poses[i].position.y)},
                                   static_cast<float>(poses[i].rotation.radians()));
        }
        world_.Step(1.0F / stepsPerSecond, 8, 3);
    }

    double contacts = 0;

private:
    b2Body* add(b2BodyType type, Point at, const b2Shape& shape, CollisionFilter filter) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {metres(at.x), metres(at.y)};
        b2FixtureDef fixture;
        fixture.shape = &shape;
        // Sensors report an overlap without pushing anything. The bugs are dynamic because Box2D
        // makes no contact between two bodies when neither is dynamic.
        fixture.isSensor = type == b2_staticBody;
        fixture.filter.categoryBits = filter.category;
        fixture.filter.maskBits = filter.mask;

        b2Body* body = world_.CreateBody(&definition);
        body->CreateFixture(&fixture);
        return body;
    }

    void BeginContact(b2Contact* /*contact*/) override { ++contacts; }

    // Without gravity nothing pulls the bugs away from where `step` puts them.
    b2World world_{b2Vec2_zero};
    std::vector<b2Body*> bugs_;
};

void bareStep(benchmark::State& state) {
    HeadlessGame game;
    game.openEmptyLevel();
    // The film holds plain values and outlives the crowd, which is gone after this statement. The
    // crowd's timers hold its address, so the game must not be stepped from here on.
    const Crowd::Film film = Crowd{game, static_cast<std::size_t>(state.range())}.film();
    BareWorld world{film.front()};
    // Every bug that already overlaps a sensor begins its contact in the first step. That step is
    // taken before the count is cleared, and the loop then goes on from the film's second frame.
    world.step(film.front());

    world.contacts = 0;
    std::size_t steps = 0;
    for ([[maybe_unused]] auto _ : state) world.step(film[++steps % film.size()]);
    reportContacts(state, world.contacts);
}

BENCHMARK(gameStep)->Name("Step/game")->Arg(150)->Arg(600)->Arg(2400)->Unit(benchmark::kMicrosecond);
BENCHMARK(bareStep)->Name("Step/bare")->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandor
