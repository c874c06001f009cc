/*
 * Checks the order and the exact times of callbacks and tweens, how tasks pause and end, the
 * easing curves and the pacer. Tests of the timeline share one clock, which pass() moves in fixed
 * steps, and note() logs what was called and when. Callbacks read the moment they were due, not
 * the end of the step, so the logs hold times such as 4 and 9 ms.
 */
#include "platform/time/timeline.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "platform/display/node.h"
#include "platform/time/clock.h"
#include "platform/time/pacer.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Time : public testing::Test {
protected:
    void pass(Duration time) {
        // The millisecond of slack keeps rounding in the summed steps from causing one step too
        // many.
        for (const Duration end = clock.now() + time; clock.now() < end - 1ms;) clock.step();
    }

    /// A callback that logs its name and the time in whole milliseconds.
    Timeline::Callback note(const std::string& name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(std::lround(clock.now().count()))); };
    }

    Clock clock;
    Timeline timeline{clock};
    Node stage;
    Node& node = stage.add();
    std::vector<std::string> log;
};

TEST_F(Time, CallbacksComeInOrderOfDueTimeAndThenOfCreation) {
    Timeline other{clock};
    other.after(9ms, note("first made"));
    // At 9 ms three things are due on two timelines of one clock, and they run in the order they
    // were made in, whichever timeline or kind they belong to.
    timeline.tween(node, {.x = 1, .time = 9ms, .onComplete = note("tween")});
    other.after(9ms, note("last made"));
    timeline.every(4ms, note("repeat"), 3);

    pass(1s);
    EXPECT_THAT(log,
                ElementsAre("repeat@4", "repeat@8", "first made@9", "tween@9", "last made@9", "repeat@12"));
}

TEST_F(Time, AChainOfTweensDoesNotDrift) {
    int links = 0;
    Timeline::Callback next = [&] {
        // The first 47 calls each start a tween and the 48th logs the end, at 47 * 70 = 3290 ms.
        // Each link must start when the last was due; starting at the next step would add up to a
        // visible delay.
        if (links++ == 47) return note("end")();
        timeline.tween(node, {.y = node.position.y + 10, .time = 70ms, .onComplete = next});
    };
    next();

    pass(3s);
    EXPECT_NEAR(node.position.y, 3000.0 / 7, 1e-6);
    pass(1s);
    EXPECT_THAT(log, ElementsAre("end@3290"));
    EXPECT_EQ(node.position.y, 470);
}

TEST_F(Time, ADelayedTweenSetsOutFromWhereItsNodeIsByThen) {
    timeline.tween(node,
                   {.x = 100, .time = 1s, .delay = 1s, .easing = easing::inQuad, .onStart = note("start")});
    pass(500ms);
    node.position = {20, 7};

    pass(1s);
    // Half of the tween's time has passed, and inQuad makes that a quarter of the way: 20 + 80 / 4
    // = 40. The tween names no y, so the 7 stays.
    EXPECT_EQ(node.position, (Point{40, 7}));
    EXPECT_THAT(log, ElementsAre("start@1000"));
}

TEST_F(Time, PausesKeepTheTimeLeftAndNest) {
    Timeline inner = Timeline::within(timeline);
    Timeline idle = Timeline::within(timeline);
    inner.tween(node, {.x = 100, .time = 1s, .onComplete = note("tween")});
    timeline.resumed.connect(note("resumed"));
    inner.resumed.connect(note("inner resumed"));
    idle.resumed.connect(note("idle resumed"));
    const Task timer = timeline.after(1s, note("timer"));
    pass(500ms);

    timer.pause();
    timeline.pause();
    // Pauses of one timeline are not counted: the single resume() below undoes both. The inner
    // timeline's own pause is separate and holds on after that.
    timeline.pause();
    inner.pause();
    pass(1s);
    timeline.resume();
    pass(1s);
    EXPECT_EQ(node.position.x, 50);

    inner.resume();
    pass(1s);
    timer.resume();
    pass(1s);
    // The tween and the timer each had 500 ms left. The tween goes on at 2500, when the inner
    // timeline resumes, and the timer at 3500.
    EXPECT_THAT(log, ElementsAre("idle resumed@1500", "resumed@1500", "inner resumed@2500", "tween@3000",
                                 "timer@4000"));
}

TEST_F(Time, TasksEndWithWhatOwnsThem) {
    timeline.tween(node, {.x = 100, .time = 1s, .onComplete = note("tween")});
    timeline.tween(node, {.y = 100, .delay = 1s, .onStart = note("delayed tween")});
    timeline.after(1s, note("timer")).endsWith(node);
    timeline.everyFrame(note("frame")).endsWith(node);
    // This timeline is a temporary and is gone at the end of the statement, with its timer.
    Timeline{clock}.after(1s, note("timer of a timeline"));
    {
        ScopedTask scoped;
        scoped = timeline.after(1s, note("replaced"));
        // Assigning a new task ends the one held before, and the closing brace ends this one.
        scoped = timeline.after(1s, note("out of scope"));
    }
    node.remove();
    stage.sweep();

    pass(2s);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Time, ACallbackMayDestroyItsOwnTimeline) {
    using Start = std::function<void(Timeline&, Timeline::Callback)>;
    const std::vector<Start> starts{
        [](Timeline& line, auto callback) { line.every(1ms, callback); },
        [](Timeline& line, auto callback) { line.everyFrame(callback); },
        [&](Timeline& line, auto callback) { line.tween(node, {.x = 1, .onStart = callback}); },
        [&](Timeline& line, auto callback) { line.tween(node, {.x = 1, .onComplete = callback}); },
    };
    for (const Start& start : starts) {
        auto doomed = std::make_unique<Timeline>(clock);
        int calls = 0;
        const auto destroy = [&] {
            doomed.reset();
            // This still uses the callback's captures after its timeline is gone, so a timeline
            // must keep a callback alive until it returns.
            ++calls;
        };
        start(*doomed, destroy);
        // The second task is due together with the first but must not run, which is why one call
        // is expected.
        start(*doomed, destroy);

        pass(1s);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(Time, ACallbackMayCancelItselfAndWhatIsDueWithIt) {
    timeline.every(10ms, [&] {
        timeline.cancelAll();
        // The task made after cancelAll() survives it and counts from the callback's due time: 10
        // + 5 = 15. Had the repeat gone on, more lines would follow.
        timeline.after(5ms, note("afterwards"));
    });
    timeline.after(10ms, note("cancelled"));

    pass(1s);
    EXPECT_THAT(log, ElementsAre("afterwards@15"));
}

TEST_F(Time, DisplayFramesComeThirtyTimesASecond) {
    timeline.everyFrame(note("frame"));
    pass(100ms);
    EXPECT_THAT(log, ElementsAre("frame@33", "frame@67", "frame@100"));
}

TEST(Easing, GoesFromZeroToOneWithoutAJump) {
    using namespace easing;
    for (const Easing ease : {linear, inQuad, outQuad, inOutQuad, outBounce, inOutBounce}) {
        EXPECT_NEAR(ease(0), 0, 1e-9);
        EXPECT_NEAR(ease(1), 1, 1e-9);
        // Neighbouring points are a thousandth apart, so 0.006 allows a slope of up to six, while
        // a jump would fail.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(ease(i / 1000.0), ease((i + 1) / 1000.0), 0.006) << i;
    }
}

TEST(Pacer, GivesSixtyStepsASecondAtAnyRefreshRate) {
    for (const int rate : {24, 59, 60, 75, 144, 1000}) {
        const Pacer::RealTime start;
        Pacer pacer{start};
        int steps = 0;
        for (int frame = 0; frame <= 10 * rate; ++frame) {
            // Multiplying before dividing keeps rounding from adding up over the frames. At 24
            // frames a second some calls must give several steps, at 1000 most give none.
            steps += pacer.takeStepsDue(start + std::chrono::nanoseconds{1s} * frame / rate);
        }
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(Pacer, LetsTheTimeOfAStallGo) {
    const Pacer::RealTime start;
    Pacer pacer{start};
    EXPECT_EQ(pacer.takeStepsDue(start + 3s), Pacer::mostStepsAtOnce);
    // Three seconds would be 180 steps. Those beyond the limit are dropped, so 17 ms later just
    // one step is due.
    EXPECT_EQ(pacer.takeStepsDue(start + 3s + 17ms), 1);
}

}  // namespace
}  // namespace zandor
