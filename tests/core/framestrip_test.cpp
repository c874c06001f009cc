#include "core/field/framestrip.h"

#include <gmock/gmock.h>

#include "core/field/drag.h"
#include "platform/time/clock.h"

namespace zandor {
namespace {

using testing::ElementsAre;

class Clips : public testing::Test {
protected:
    /// The frame shown after each of the next display frames.
    std::vector<int> watch(int displayFrames) {
        std::vector<int> shown;
        for (int frame = 0; frame < displayFrames; ++frame) {
            for (int step = 0; step < stepsPerDisplayFrame; ++step) clock.step();
            shown.push_back(clip.currentFrame());
        }
        return shown;
    }

    Clock clock;
    Timeline timeline{clock};
    Node stage;
    Clip& clip = stage.add<Clip>(timeline, numberedFrames("frame", 4), Size{20, 20});
};

TEST_F(Clips, ACountedPlayStopsOnItsLastFrameAndMayRemoveTheClip) {
    clip.setSpeed(0.5);
    clip.play({.loop = 1});
    EXPECT_THAT(watch(10), ElementsAre(1, 2, 2, 3, 3, 4, 4, 4, 4, 4));

    int passes = 0;
    clip.setSpeed(1);
    clip.reverse({.loop = 2, .remove = true, .onPass = [&] { ++passes; }});
    EXPECT_THAT(watch(7), ElementsAre(3, 2, 1, 4, 3, 2, 1));
    EXPECT_TRUE(clip.alive());
    watch(3);
    EXPECT_FALSE(clip.alive());
    EXPECT_EQ(passes, 2);
}

TEST_F(Clips, RangesRepeatWrapAndForgiveBadFrames) {
    clip.play({.startFrame = 2, .endFrame = 3});
    EXPECT_THAT(watch(4), ElementsAre(3, 2, 3, 2));
    clip.play({.startFrame = 4, .endFrame = 2});
    EXPECT_THAT(watch(4), ElementsAre(1, 2, 4, 1));
    clip.play({.startFrame = 9, .endFrame = 8, .loop = -2});
    EXPECT_THAT(watch(5), ElementsAre(2, 3, 4, 1, 2));
}

TEST_F(Clips, NewFramesPlayForEverAndAPauseHoldsThem) {
    clip.play({.loop = 1, .remove = true});
    watch(2);
    clip.changeFrames(numberedFrames("other", 2));
    EXPECT_THAT(watch(3), ElementsAre(2, 1, 2));
    timeline.pause();
    EXPECT_THAT(watch(1), ElementsAre(2));
    timeline.resume();
    EXPECT_THAT(watch(1), ElementsAre(1));
    EXPECT_EQ(clip.currentImage(), "other1.png");
}

TEST_F(Clips, CanBeSteppedByHandAndByLabel) {
    clip.setLabels({{"crouch", 3}});
    clip.previousFrame();
    EXPECT_THAT(watch(1), ElementsAre(4));
    clip.nextFrame();
    clip.stopAtFrame("unknown");
    EXPECT_THAT(watch(1), ElementsAre(1));
    clip.playAtFrame("crouch");
    EXPECT_THAT(watch(2), ElementsAre(4, 1));
}

TEST_F(Clips, ADragFollowsTheFingerWithinItsBounds) {
    TouchRouter touches;
    int releases = 0;
    setDrag(clip, touches,
            Drag{.bounds = Box{0, 0, 50, 500}, .onRelease = [&](const Touch&) { ++releases; }});
    touches.route({TouchPhase::began, {5, 5}}, &stage);
    touches.route({TouchPhase::moved, {205, 105}}, &stage);
    touches.route({TouchPhase::ended, {205, 105}}, &stage);
    EXPECT_EQ(clip.position, (Point{50, 100}));
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace zandor
