/*
 * Places nodes on a stage, gives them bodies and checks which contacts the physics reports to a
 * listener. The fixture names each node it adds, and its listener writes those names to a log,
 * with a plus for a contact that began and a minus for one that ended. A test moves or removes
 * nodes, then takes a step, which hands over the log and empties it, so it sees the news of that
 * step alone.
 */
#include "platform/physics.h"

#include <map>
#include <string>

#include <gmock/gmock.h>

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Contacts : public testing::Test {
protected:
    Node& add(const std::string& name, Point at, BodySpec spec, Size size = {}) {
        Node& node = stage.add(size, at, anchor::centre);
        names[&node] = name;
        physics.addBody(node, std::move(spec));
        return node;
    }

    Node& addBug(const std::string& name, Point at, CollisionFilter filter = {}) {
        return add(name, at, {CircleShape{5}, filter});
    }

    /// What one step reports.
    std::vector<std::string> step() {
        physics.step();
        stage.sweep();
        return std::exchange(log, {});
    }

    Node stage;
    Physics physics;
    std::map<const Node*, std::string> names;
    std::vector<std::string> log;
    std::function<void(ContactPhase, Node&)> note = [this](ContactPhase phase, Node& other) {
        // The lookup throws for a node without a name, so whatever a listener may meet must come
        // from add or addBug.
        log.push_back((phase == ContactPhase::began ? "+" : "-") + names.at(&other));
    };
};

TEST_F(Contacts, BeginAndEndOnceAndWaitOutAPause) {
    add("tool", {}, {.shape = CircleShape{20}, .onContact = note});
    // Radii of 20 and 5 touch within 25, so 26 is just out of reach and 24 just within it.
    Node& first = addBug("first", {26, 0});
    Node& second = addBug("second", {0, 24});
    EXPECT_THAT(step(), ElementsAre("+second"));
    EXPECT_THAT(step(), IsEmpty());

    first.position.x = 24;
    second.position.y = 26;
    physics.pause();
    EXPECT_THAT(step(), IsEmpty());
    physics.start();
    EXPECT_THAT(step(), ElementsAre("-second", "+first"));
}

TEST_F(Contacts, FollowTheTrueShapeAsItTurns) {
    Node& beam = add("beam", {}, {.shape = BoxShape{}, .onContact = note}, {200, 10});
    add("wedge", {500, 0}, {.shape = PolygonShape{{{0, 0}, {100, 0}, {0, 100}}}, .onContact = note});
    addBug("level", {90, 0});
    addBug("aslant", {60, 60});
    // This centre lies 5 / √2, about 3.5, beyond the slanting side, so a radius of 5 reaches it;
    // the next is about 14 away, though still inside the wedge's bounding square.
    addBug("in the wedge", {550, 55});
    addBug("beside the wedge", {560, 60});
    EXPECT_THAT(step(), ElementsAre("+level", "+in the wedge"));

    beam.rotation = 45_deg;
    EXPECT_THAT(step(), ElementsAre("-level", "+aslant"));
}

TEST_F(Contacts, NeedEachMaskToAdmitTheOther) {
    // Both directions must agree: the mask 6 admits categories 4 and 2 but not 8, and of those two
    // only the first has a mask that admits category 1.
    add("tool", {}, {CircleShape{20}, {.category = 1, .mask = 2 | 4}, note});
    addBug("both", {}, {.category = 4, .mask = 1});
    addBug("unwanted", {}, {.category = 8, .mask = 1});
    addBug("unwilling", {}, {.category = 2, .mask = 2});
    EXPECT_THAT(step(), ElementsAre("+both"));
}

TEST_F(Contacts, MayRemoveAndAddBodiesFromTheirListener) {
    addBug("first", {});
    Node& second = addBug("second", {});
    Node& third = addBug("third", {});
    addBug("fourth", {});
    addBug("fifth", {});
    Node& mine = stage.add();
    const auto explode = [&](ContactPhase phase, Node& other) {
        note(phase, other);
        // The listener drops its own body here, so the fifth bug, still touching, goes unreported.
        if (names.at(&other) == "fourth") return mine.remove();
        second.remove();
        physics.removeBody(third);
        for (int i = 0; i < 100; ++i) addBug("young", {});
    };
    physics.addBody(mine, {.shape = CircleShape{20}, .onContact = explode});

    EXPECT_THAT(step(), ElementsAre("+first", "+fourth"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Contacts, OfAWeldedBodyGoWhereItsLeaderTakesIt) {
    Node& leader = stage.add();
    physics.weld(add("tip", {50, 0}, {.shape = CircleShape{5}, .onContact = note}), leader);
    addBug("bug", {100, 150});
    leader.position = {100, 100};
    EXPECT_THAT(step(), IsEmpty());

    // The tip sits 50 to the side of its leader, so the turn swings it from (150, 100) to (100,
    // 150), onto the bug.
    leader.rotation = 90_deg;
    EXPECT_THAT(step(), ElementsAre("+bug"));
    leader.remove();
    EXPECT_THAT(step(), IsEmpty());
}

}  // namespace
}  // namespace zandor
