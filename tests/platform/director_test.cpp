/*
 * Checks how the director replaces one scene by another, with and without an effect. Each
 * PlainScene fills its view with a colour and writes its making, its touches and its cleaning to
 * the fixture's log, so the order of events is read from the log and the picture from two pixels
 * of a screenshot. A call of changeScene only asks for the change; the fixture's change() also
 * settles the platform, after which time must pass for an effect to end.
 */
#include "platform/display/shapes.h"
#include "platform/display/touch_area.h"
#include "platform/looks_like.h"
#include "platform/platform_fixture.h"

namespace zandor {
namespace {

using testing::ElementsAre;

/// Fills the screen with one colour, and logs what happens to it.
class PlainScene : public Scene {
public:
    PlainScene(Node& view, Colour colour, std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log), view_(view) {
        onPhase(view.add<Rectangle>(Box{0, 0, 320, 480}, colour), TouchPhase::ended,
                [this] { log_.push_back("touch " + name_); });
        log_.push_back("new " + name_);
    }

    /// Its view is still there to be cleaned.
    ~PlainScene() override { log_.push_back((view_ ? "clean " : "find nothing to clean in ") + name_); }

private:
    std::string name_;
    std::vector<std::string>& log_;
    // A handle and not a reference, so that the destructor can ask whether the node is still
    // there.
    Handle<Node> view_;
};

class Scenes : public PlatformFixture {
protected:
    Scenes() {
        addScene("red", red);
        addScene("blue", blue);
        change("red", SceneEffect::none);
        // Each test starts with a red scene in place and its making left out of the log.
        log.clear();
    }

    // Scenes write to the log as they are destroyed, so they are closed before the fixture's own
    // destruction goes on.
    ~Scenes() override { platform.director.close(); }

    void addScene(const std::string& name, Colour colour) {
        platform.director.addScene(
            name, [=, this](Node& view) { return std::make_unique<PlainScene>(view, colour, name, log); });
    }

    void change(const std::string& name, SceneEffect effect) {
        platform.director.changeScene(name, effect);
        platform.settle();
    }

    /// The colours at the left and at the right of the screen.
    std::array<Colour, 2> sides() {
        const Bitmap screen = host.screenshot(platform.draw());
        // One pixel on either side of the middle, so that halfway through a move each shows
        // another scene.
        return {screen.at(300, 480), screen.at(340, 480)};
    }
};

TEST_F(Scenes, ChangeBetweenCallbacksAndCleanBeforeTheyBuild) {
    Timeline timeline{platform.clock};
    timeline.after(1ms, [&] {
        // The first request wins: red is built anew though it is already shown, and blue, asked
        // for while that change waits, is never built. Neither happens before the callback has
        // returned.
        platform.director.changeScene("red", SceneEffect::crossfade);
        platform.director.changeScene("blue");
        log.emplace_back("callback returns");
    });

    pass(1s);
    EXPECT_THAT(log, ElementsAre("callback returns", "clean red", "new red"));
    EXPECT_THROW(platform.director.changeScene("green"), std::invalid_argument);
}

TEST_F(Scenes, ShowTheOldPictureDuringAnEffect) {
    struct Halfway {
        SceneEffect effect;
        Colour left;
        Colour right;
    };
    const auto halfway = std::to_array<Halfway>({
        {SceneEffect::crossfade, {128, 0, 128}, {128, 0, 128}},
        {SceneEffect::moveFromLeft, blue, red},
        {SceneEffect::moveFromRight, red, blue},
    });
    for (const auto& [effect, left, right] : halfway) {
        change("red", SceneEffect::none);
        change("blue", effect);
        // No time has passed since the change, so the old picture still covers the new scene.
        EXPECT_THAT(sides(), testing::Each(looksLike(red)));
        pass(Director::effectTime / 2);
        EXPECT_THAT(sides(), ElementsAre(looksLike(left), looksLike(right)));
        pass(Director::effectTime / 2);
        EXPECT_THAT(sides(), testing::Each(looksLike(blue)));
    }
}

TEST_F(Scenes, MayChangeAgainDuringAnEffect) {
    change("blue", SceneEffect::moveFromRight);
    pass(100ms);
    EXPECT_THAT(sides(), testing::Each(looksLike(red)));
    change("red", SceneEffect::crossfade);
    // The second effect starts from the whole blue scene, and not from the half-moved picture that
    // the first one had reached.
    EXPECT_THAT(sides(), testing::Each(looksLike(blue)));
    pass(Director::effectTime);
    EXPECT_THAT(sides(), testing::Each(looksLike(red)));
}

TEST_F(Scenes, GetNoTouchThatBeganBeforeTheirEffectEnded) {
    // Touch 1 begins on the old scene and touch 2 during the effect. Both end on the new scene,
    // which must hear of neither, nor of the tap in between.
    platform.touch({TouchPhase::began, contentCentre, 1});
    change("blue", SceneEffect::crossfade);
    log.clear();
    tap(contentCentre);
    platform.touch({TouchPhase::began, contentCentre, 2});
    pass(Director::effectTime);
    platform.touch({TouchPhase::ended, contentCentre, 1});
    platform.touch({TouchPhase::ended, contentCentre, 2});
    EXPECT_THAT(log, testing::IsEmpty());

    tap(contentCentre);
    EXPECT_THAT(log, ElementsAre("touch blue"));
}

}  // namespace
}  // namespace zandor
