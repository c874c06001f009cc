/*
 * Checks which nodes a touch reaches, in what order, and what can change that: shape, visibility,
 * removal, focus and open alerts. Touches go in through the platform, or through tap(), which
 * begins and ends one, and listeners on the stage write to a log that is compared at the end. A
 * listener that returns true takes the touch, and false lets it go on to what lies beneath.
 */
#include "platform/display/shapes.h"
#include "platform/display/touch_area.h"
#include "platform/platform_fixture.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public PlatformFixture {
protected:
    /// Logs each touch that begins on `node`.
    Node& listen(Node& node, const std::string& name, bool takes = true) {
        node.onTouch = [this, name, takes](const Touch& touch) {
            if (touch.phase == TouchPhase::began) log.push_back(name);
            return takes;
        };
        return node;
    }

    static Node& addSquare(Node& parent) { return parent.add<Rectangle>(Box{0, 0, 100, 100}, white); }

    bool hits(Point at) {
        // Clearing first makes the answer depend on this tap alone.
        log.clear();
        tap(at);
        return !log.empty();
    }
};

TEST_F(Touches, GoDownFromTheTopUntilOneIsTaken) {
    listen(addSquare(stage), "never reached");
    listen(addSquare(stage), "takes");
    Node& group = listen(stage.add(), "group", false);
    listen(addSquare(group), "child", false);
    addSquare(stage);

    tap({50, 50});
    // Later siblings lie on top and a child comes before its parent. The topmost square has no
    // listener and so does not stop the touch.
    EXPECT_THAT(log, ElementsAre("child", "group", "takes"));
}

TEST_F(Touches, HitTheTrueShape) {
    listen(addTouchArea(stage, Box::around({100, 100}, {100, 10}), 45_deg), "turned");
    // The bar reaches 50 from its centre along the falling diagonal, and this point is about 42
    // along it. The point (140, 100) is 28 off the axis, where only 5 are allowed.
    EXPECT_TRUE(hits({130, 130}));
    EXPECT_FALSE(hits({130, 70}));
    EXPECT_FALSE(hits({140, 100}));

    listen(addRoundTouchArea(stage, {200, 300}, 50), "round");
    EXPECT_TRUE(hits({249, 300}));
    // This point is 40 off both ways, inside the circle's square but about 57 from its centre.
    EXPECT_FALSE(hits({240, 340}));

    Node& group = stage.add();
    group.position = {100, 400};
    group.rotation = 90_deg;
    group.scale = 2;
    listen(group.add<Rectangle>(Box{10, 0, 20, 5}, white, anchor::topLeft), "carried");
    // The group takes a point (x, y) to (100 - 2y, 400 + 2x), so the rectangle covers 90 to 100
    // across and 420 to 440 down. The two misses lie just outside it.
    EXPECT_TRUE(hits({91, 439}));
    EXPECT_FALSE(hits({101, 439}));
    EXPECT_FALSE(hits({91, 419}));
}

TEST_F(Touches, DependOnVisibilityAndNeverOnAlpha) {
    Node& group = stage.add();
    Node& square = listen(addSquare(group), "square");
    square.alpha = 0;
    EXPECT_TRUE(hits({50, 50}));
    square.visible = false;
    EXPECT_FALSE(hits({50, 50}));
    // This makes up for the node's own invisibility but not for that of its parent, as the last
    // check shows.
    square.takesTouchesWhileHidden = true;
    EXPECT_TRUE(hits({50, 50}));
    group.visible = false;
    EXPECT_FALSE(hits({50, 50}));
}

TEST_F(Touches, MayRemoveTheirListenerAndWhatLiesBeneath) {
    listen(addSquare(stage), "floor");
    Node& group = stage.add();
    listen(addSquare(group), "removed");
    Node& top = addSquare(group);
    const Handle<Node> handle = top;
    top.onTouch = [&](const Touch&) {
        group.remove();
        top.onTouch = nullptr;
        // The handle is empty as soon as the group is removed, yet this callback, though already
        // cleared, must still be able to finish with its captures.
        log.emplace_back(handle ? "still there" : "gone");
        return false;
    };

    tap({50, 50});
    // The removed sibling under the finger is passed over, while the touch still goes on to the
    // floor.
    EXPECT_THAT(log, ElementsAre("gone", "floor"));
}

TEST_F(Touches, AreTapsOnlyForFingersThatStayPut) {
    addSquare(stage).onTap = [&] { log.emplace_back("tap"); };
    platform.touch({TouchPhase::began, {10, 10}, 1});
    platform.touch({TouchPhase::began, {80, 80}, 2});
    platform.touch({TouchPhase::moved, {50, 10}, 1});
    // Finger 1 is back where it began, but it has been 40 away in between, so it is no tap. Finger
    // 2 ends less than 4 from its start and is one.
    platform.touch({TouchPhase::ended, {10, 10}, 1});
    EXPECT_THAT(log, IsEmpty());
    platform.touch({TouchPhase::ended, {83, 82}, 2});
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Touches, AreNumberedAsTheyBeginAndKeepTheirNumberToTheEnd) {
    std::vector<std::int64_t> strokes;
    addSquare(stage).onTouch = [&](const Touch& touch) {
        strokes.push_back(touch.stroke);
        return true;
    };
    platform.touch({TouchPhase::began, {10, 10}, 1});
    platform.touch({TouchPhase::began, {80, 80}, 2});
    platform.touch({TouchPhase::moved, {20, 10}, 1});
    platform.touch({TouchPhase::ended, {20, 10}, 1});
    platform.touch({TouchPhase::moved, {70, 80}, 2});
    tap({10, 10});
    // Strokes count beginnings, not fingers: the tap gets a new number, 3, while finger 2 is still
    // down as stroke 2.
    EXPECT_THAT(strokes, ElementsAre(1, 2, 1, 1, 2, 3, 3));
}

TEST_F(Touches, StayWithTheNodeThatFocusedThem) {
    Node& slider = addSquare(stage);
    std::vector<Point> seen;
    slider.onTouch = [&](const Touch& touch) {
        platform.touches.focus(touch, slider);
        seen.push_back(touch.position);
        return true;
    };

    platform.touch({TouchPhase::began, {50, 50}});
    // This lies outside the slider and arrives because of the focus. The tap after it is a new
    // touch, which nothing has focused, and so misses.
    platform.touch({TouchPhase::ended, {300, 50}});
    tap({300, 50});
    EXPECT_THAT(seen, ElementsAre(Point{50, 50}, Point{300, 50}));
}

TEST_F(Touches, AndKeysBelongToAnOpenAlertWhileTheGameRunsOn) {
    listen(stage.add<Rectangle>(Box{0, 0, 320, 480}, white), "game");
    platform.onKeyEvent = [&](Key) { return log.emplace_back("key"), true; };
    Timeline timeline{platform.clock};
    timeline.after(1s, [&] { log.emplace_back("timer"); });
    const auto ask = [&](const std::string& name) {
        platform.alerts.show({name, "?", {{"OK", [this, name] { log.push_back(name); }}}});
    };
    const Point button{160, 290};

    platform.touch({TouchPhase::began, button});
    ask("first");
    ask("second");
    // The touch began before the alert opened, so lifting the finger over the button does not
    // press it.
    platform.touch({TouchPhase::ended, button});
    tap({5, 5});
    // The open alert uses up the key: the result is true, but no "key" is logged. The tap at (5,
    // 5) does not reach the game either.
    EXPECT_TRUE(platform.key(Key::back));
    pass(1s);
    // The alerts come one at a time in the order they were asked for, so the first two taps answer
    // them and the third reaches the game.
    for (int i = 0; i < 3; ++i) tap(button);
    EXPECT_THAT(log, ElementsAre("game", "timer", "first", "second", "game"));
}

}  // namespace
}  // namespace zandor
