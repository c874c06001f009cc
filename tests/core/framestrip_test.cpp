/*
 * Checks how a strip of numbered frames plays, stops, wraps and survives a pause, and how a clip
 * is dragged by a finger. Tests start a play and then step the clock by hand, listing the frame
 * shown after each display frame. A play shows its start frame at once, so such a list begins one
 * step later. The drag tests reuse the same stage and clip, with touches sent through a router.
 */
#include "core/field/framestrip.h"

#include <gmock/gmock.h>

#include "core/field/drag.h"
#include "platform/time/clock.h"

namespace zandor {
namespace {

using testing::ElementsAre;

class Clips : public testing::Test {
protected:
    /// The frame that `watched` shows after each of the next display frames.
    std::vector<int> watch(int displayFrames, const Clip* watched = nullptr) {
        std::vector<int> shown;
        for (int frame = 0; frame < displayFrames; ++frame) {
            // The frame is read after the last clock step of a display frame, so a change between
            // steps goes unseen.
            for (int step = 0; step < stepsPerDisplayFrame; ++step) clock.step();
            shown.push_back((watched ? *watched : clip).currentFrame());
        }
        return shown;
    }

    // Declared in the order of need: the timeline is built on the clock, and the clip on the stage
    // and the timeline.
    Clock clock;
    Timeline timeline{clock};
    Node stage;
    Clip& clip = stage.add<Clip>(timeline, numberedFrames("frame", 4), Size{20, 20});
};

TEST_F(Clips, ACountedPlayStopsOnItsLastFrameAndMayRemoveTheClip) {
    clip.setSpeed(0.5);
    clip.play({.loop = 1});
    // At half speed a frame lasts two display frames. The first reading comes half a frame in and
    // still shows 1; from the seventh on, the play rests on 4.
    EXPECT_THAT(watch(10), ElementsAre(1, 2, 2, 3, 3, 4, 4, 4, 4, 4));

    int passes = 0;
    clip.setSpeed(1);
    // Backwards from 4, the first pass ends on 1 and wraps to 4 for the second. The clip is still
    // alive while its last frame shows, and is removed by the steps after it.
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
    // A start behind the end runs over the edge of the strip: 4, 1, 2 and again 4, leaving out 3.
    clip.play({.startFrame = 4, .endFrame = 2});
    EXPECT_THAT(watch(4), ElementsAre(1, 2, 4, 1));
    // Frames outside the strip give way to the whole strip, and a negative loop count plays
    // without end.
    clip.play({.startFrame = 9, .endFrame = 8, .loop = -2});
    EXPECT_THAT(watch(5), ElementsAre(2, 3, 4, 1, 2));
}

TEST_F(Clips, NewFramesPlayForEverAndAPauseHoldsThem) {
    clip.play({.loop = 1, .remove = true});
    watch(2);
    // The new frames drop both the single pass and the removal asked for above. The play starts at
    // 1 of the two new images, so the next readings are 2, 1, 2.
    clip.changeFrames(numberedFrames("other", 2));
    EXPECT_THAT(watch(3), ElementsAre(2, 1, 2));
    timeline.pause();
    EXPECT_THAT(watch(1), ElementsAre(2));
    timeline.resume();
    EXPECT_THAT(watch(1), ElementsAre(1));
    EXPECT_EQ(clip.currentImage(), "other1.png");

    // The total stays that of the first strip, while stepping back wraps within the new one, from
    // 1 to 2.
    EXPECT_EQ(clip.totalFrames(), 4);
    clip.previousFrame();
    EXPECT_EQ(clip.currentFrame(), 2);
}

TEST_F(Clips, PlayedAgainWithoutOptionsAStoppedPlayGoesOnWhereItStood) {
    const std::vector<std::function<void()>> pauses{[&] { clip.stop(); }, [&] { clip.stopAtFrame(4); }};
    for (const auto& pause : pauses) {
        clip.play({.startFrame = 2, .endFrame = 3, .loop = 2});
        // Two passes over 2 and 3 read 3, 2, 3, so the play stands at the very end of its second
        // pass when it is stopped.
        EXPECT_THAT(watch(3), ElementsAre(3, 2, 3));
        pause();
        clip.play();
        // The start frame is shown first, though the place and the passes are kept. The next step
        // therefore lands on 3 and stays, even after a stop at frame 4, which lies outside the
        // range.
        EXPECT_EQ(clip.currentFrame(), 2);
        EXPECT_THAT(watch(3), ElementsAre(3, 3, 3)) << "the second pass was its last";
    }

    clip.nextFrame();  // Which ends that play.
    // With no stopped play left to go on with, this one runs over the whole strip from frame 1.
    clip.play();
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_THAT(watch(4), ElementsAre(2, 3, 4, 1));
}

TEST_F(Clips, AResumeStartsAPlainPlayAfreshAndLetsARangeGoOnOrStayEnded) {
    Clip& ranged = stage.add<Clip>(timeline, numberedFrames("ranged", 4), Size{20, 20}, Point{}, 0.5);
    Clip& ended = stage.add<Clip>(timeline, numberedFrames("ended", 4), Size{20, 20});
    int passes = 0;
    clip.play();
    ranged.play({.startFrame = 2, .endFrame = 4, .loop = 1});
    ended.play({.endFrame = 2, .loop = 1, .onPass = [&] { ++passes; }});
    // After three display frames the half-speed clip is one and a half steps past frame 2, and so
    // shows 3, while the last clip has rested on 2 since the first.
    watch(3);
    ASSERT_EQ(clip.currentFrame(), 4);
    ASSERT_EQ(ranged.currentFrame(), 3);
    ASSERT_EQ(ended.currentFrame(), 2);

    timeline.pause();
    watch(2);
    timeline.resume();
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(ranged.currentFrame(), 2) << "its start frame, until it steps on from where it stood";
    // It goes on from one and a half steps, not from the frame shown: half a step more makes two,
    // which is frame 4, its last.
    EXPECT_THAT(watch(3, &ranged), ElementsAre(4, 4, 4));
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_EQ(ended.currentFrame(), 2);
    EXPECT_EQ(passes, 1);
}

TEST_F(Clips, AResumeStartsAfreshAPlayThatIsOnlyCalledBackAfterEachPass) {
    int passes = 0;
    clip.play({.onPass = [&] { ++passes; }});
    watch(2);
    timeline.pause();
    timeline.resume();
    EXPECT_EQ(clip.currentFrame(), 1);
    // Going on from frame 3 would have read 4, 1, 2, 3 instead.
    EXPECT_THAT(watch(4), ElementsAre(2, 3, 4, 1));
    EXPECT_EQ(passes, 1) << "it is still called back";
}

TEST_F(Clips, CanBeSteppedByHandAndByLabel) {
    clip.setLabels({{"crouch", 3}});
    clip.previousFrame();
    EXPECT_THAT(watch(1), ElementsAre(4));
    clip.nextFrame();
    // An unknown label leaves the clip on its frame.
    clip.stopAtFrame("unknown");
    EXPECT_THAT(watch(1), ElementsAre(1));
    clip.playAtFrame("crouch");
    EXPECT_THAT(watch(2), ElementsAre(4, 1));
}

class Drags : public Clips {
protected:
    /// The finger goes 200 to the right and 100 down from the clip.
    void dragAcross() {
        // Taken before the touches, since the clip moves with them. The offset keeps the finger
        // inside the 20 by 20 clip.
        const Point from = clip.position + Point{5, 5};
        touches.route({TouchPhase::began, from}, &stage);
        touches.route({TouchPhase::moved, from + Point{200, 100}}, &stage);
        touches.route({TouchPhase::ended, from + Point{200, 100}}, &stage);
    }

    TouchRouter touches;
};

TEST_F(Drags, FollowTheFingerOnTheAxesThatAreFreeAndWithinTheBounds) {
    struct Case {
        Drag drag;
        Point to;
    };
    const Box bounds{10, 10, 50, 500};
    // The finger's 200 is held to the bound of 50, but a limited axis stays at 0 even where the
    // bounds begin at 10. A transposed drag turns (200, 100) into (100, -200), and these bounds
    // don't hold it.
    const std::vector<Case> cases{
        {{.bounds = bounds}, {50, 100}},
        {{.limitX = true, .bounds = bounds}, {0, 100}},
        {{.limitY = true}, {200, 0}},
        {{.transpose = true, .bounds = bounds}, {100, -200}},
        {{.limitX = true, .transpose = true}, {0, -200}},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        Drag drag = cases[index].drag;
        // Set here for all the cases, so that each names only what sets it apart.
        drag.drag = true;
        clip.position = {};
        setDrag(clip, touches, drag);
        dragAcross();
        EXPECT_EQ(clip.position, cases[index].to) << "case " << index;
    }
}

TEST_F(Drags, CallBackAtEachPhaseUntilTurnedOff) {
    std::vector<TouchPhase> calls;
    const auto record = [&](const Touch& touch) { calls.push_back(touch.phase); };
    setDrag(clip, touches, Drag{.drag = true, .onPress = record, .onDrag = record, .onRelease = record});
    setDrag(clip, touches, std::nullopt);  // Asks for nothing, and so changes nothing.
    dragAcross();
    EXPECT_EQ(clip.position, (Point{200, 100}));
    EXPECT_THAT(calls, ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::ended));

    // A finger put down elsewhere and lifted over the clip lets go of it too.
    touches.route({TouchPhase::began, {300, 300}}, &stage);
    touches.route({TouchPhase::ended, clip.position}, &stage);
    EXPECT_EQ(calls.size(), 4U);

    // A drag that isn't switched on turns the old one off, and its own callback isn't called
    // either.
    setDrag(clip, touches, Drag{.onRelease = record});
    dragAcross();
    EXPECT_EQ(clip.position, (Point{200, 100}));
    EXPECT_EQ(calls.size(), 4U);
}

}  // namespace
}  // namespace zandor
