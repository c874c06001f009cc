/*
 * Times the ways in which a bug can move: straight lines, paths, routes, hops and falls, together
 * with the streams that release them. A test releases a bug, lets exact amounts of game time pass,
 * often with a pause between, and compares its position with the one worked out by hand. After a
 * pause, a path bug starts a whole step anew, while a route takes up its leg or wait where it
 * stopped.
 */
#include "bugs/paths/paths.h"
#include "bugs/random_stream.h"
#include "bugs/swarm_fixture.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using Movers = SwarmFixture;

TEST_F(Movers, ALineBugEscapesAtTheFirstStepBelowTheLineWithoutDrift) {
    game.spawn(toyBug, {50, 0}, 70ms);
    game.spawn(lBugT1, {160, 0}, 70ms);
    const Duration start = game.platform.clock.now();
    game.wait(4s);
    // Steps are 10 points, so the 47th ends on y 470 and the 48th, on 480, is the first below the
    // line. Comparing exact times shows that no step runs late and passes its delay on to the
    // next.
    EXPECT_EQ(game.events.back().time - start, 48 * 70ms) << "y 470 itself is not yet through";
    EXPECT_EQ(game.all<Escaped>().size(), 2U);
    EXPECT_EQ(field.lives.count(), 3) << "the toy is free";
}

TEST_F(Movers, ATwoSpeedLineSpeedsUpFromItsHeight) {
    const Handle<Bug> bug = release(TwoSpeedRelease{
        .kind = lBugT1, .start = {50, 0}, .pace = {.speed = slow}, .speedingAtY = 36, .xSpeed = 200ms});
    // Two steps of 18 points in the first 500 ms bring it to y 36, and from there two more take 50
    // ms each. The given 200 ms is thus not the new step time itself.
    game.wait(500ms + 2 * 50ms);
    EXPECT_THAT(bug->position, IsAbout(Point{50, 4 * 18}));
}

TEST_F(Movers, APathBugFacesItsWayAndTakesAWholeStepAfterAPause) {
    const Handle<Bug> bug = release(PathRelease{lBugT1, p20, {.speed = 200ms}});
    EXPECT_EQ(bug->position, p20.points[0]);
    // 1100 ms at 200 ms a step is five and a half steps, halfway between points 5 and 6.
    game.wait(1100ms);
    EXPECT_NEAR(bug->rotation.value, heading(p20.points[5], p20.points[6]).value, 1.01);
    pauseFor(1s);
    // The half step left over is given a whole 200 ms, so the bug ends on point 6 and not halfway
    // to point 7.
    game.wait(200ms);
    EXPECT_THAT(bug->position, IsAbout(p20.points[6]));
}

TEST_F(Movers, ARouteKeepsItsWaitsAndSpeedsAcrossPauses) {
    // Speeds are in points per millisecond. The first leg takes 1 s, the wait lasts until 3 s, the
    // 50 points back take until 4 s, and the last 440 points at 0.2 take 2.2 s. The pauses fall in
    // the first leg and in the wait.
    const Route route = from(100, 0).to(100, 100, 0.1).wait(2s).reverse().to(100, 50, 0.05).to(100, 490, 0.2);
    const Handle<Bug> bug = release(RouteRelease{lBugT1, route.draw(field.random)});
    game.wait(0.5s);
    pauseFor(3s);
    game.wait(1.5s);
    pauseFor(3s);
    game.wait(1s);
    EXPECT_THAT(bug->position, IsAbout(Point{100, 100}));
    game.wait(0.5s);
    EXPECT_THAT(bug->position, IsAbout(Point{100, 75}));
    EXPECT_NEAR(bug->rotation.value, 90, 1.01) << "it backs away";
    game.wait(0.5s + 2.2s);
    EXPECT_FALSE(bug);
}

TEST_F(Movers, ACarrierLeavesItsLoadAsAShield) {
    const Route route = from(160, 100).to(160, 200, 0.1).drop().to(160, 490, 1);
    const Handle<Bug> carrier = release(RouteRelease{toyBug, route.draw(field.random), {.carrier = true}});
    EXPECT_EQ(carrier->size, (Size{127, 58}));
    // The drop comes after 1 s, as 100 points at 0.1 take that long, and the last leg needs just
    // 290 ms more. By then the carrier has its own frame size again.
    game.wait(1.1s);
    EXPECT_EQ(carrier->size, toyBug.frameSize);
    const Handle<Bug> sheltered = game.spawn(lBugT1, {160, 200});
    game.tap({160, 200});
    EXPECT_TRUE(sheltered && game.shows("object.png"));
}

TEST_F(Movers, AJumperStandsOnEachHopButTheLast) {
    const Handle<Bug> jumper = release(JumperRelease{jumberBug, 3});
    std::vector<long> rows;
    game.stepped.connect([&] {
        if (!jumper) return;
        // Hops are 130 points apart, and rounding gives the nearest one, so a bug in mid-air adds
        // no row of its own. The rows seen are at y 0, 130, 260 and 390; a fifth would be at 520,
        // off the field.
        const long row = std::lround(jumper->position.y / 130);
        if (rows.empty() || rows.back() != row) rows.push_back(row);
    });
    game.wait(2s);
    pauseFor(1s);
    game.wait(10s);
    EXPECT_THAT(rows, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(field.lives.count(), 3);
}

TEST_F(Movers, AnEggLayerLaysEveryTenthStepAboveTheDropLineAndTheEggsHatch) {
    // Enough lives that escaping bugs cannot end the game during the 7 s.
    field.lives.setLives(100);
    game.spawn(eggyBug, {160, 20}, 100ms);
    game.wait(7s);
    std::vector<double> nests;
    for (const Release& request : game.all<Release>()) {
        const auto& line = std::get<LineRelease>(request);
        // A kind is told by its address, since the request refers to the one shared object.
        if (&line.kind == &droppedBug) nests.push_back(line.start.y);
    }
    // Ten steps of 10 points lie between nests, beginning at y 20. The next would be at 420 but is
    // withheld.
    EXPECT_THAT(nests, ElementsAre(120, 220, 320));
}

TEST_F(Movers, AFallingFlyHasOneMoverWhateverInterruptsIt) {
    // The tap and 33 ms fall within the stop of 50 ms. A route mover still alive would afterwards
    // rush the fly to its end, about 438 points away, in some 90 ms.
    const Route withStop = from(100, 100).wait(50ms).to(300, 490, 5);
    const auto interruptions = std::to_array<std::function<void(Bug&)>>({
        [this](Bug&) { pauseFor(1s); },
        [this](Bug& bug) {
            bug.freeze();
            const Point held = bug.position;
            game.wait(1s);
            EXPECT_EQ(bug.position, held);
            bug.thaw();
        },
        [](Bug&) {},
    });
    for (const auto& interrupt : interruptions) {
        const Handle<Bug> bug = release(RouteRelease{fly_2h, withStop.draw(field.random)});
        game.tap(bug->position);
        game.wait(33ms);
        interrupt(*bug);
        game.wait(1.1s);
        // The same place must result whether the fall was paused, frozen or left alone. An x of
        // 115 shows that nothing but the fall has moved the fly.
        EXPECT_EQ(bug->position.x, 115);
        EXPECT_NEAR(bug->position.y, 130 + 40, 3);
        game.events.clear();
        game.wait(10s);
        EXPECT_EQ(game.all<Escaped>().size(), 1U);
    }
}

TEST_F(Movers, AStreamWaitsOutAPauseAndNoneStartsDuringOne) {
    generateRandomStream(swarm, "3path", {lBugT1}, {.count = 2, .speed = slow, .every = 1s});
    game.wait(1s);
    EXPECT_EQ(kindsAlive().size(), 3U);
    field.pauseGame();
    // Asked for during a pause, this stream is dropped and not put off. The 6 bugs at the end are
    // the two groups of three from the first stream.
    generateRandomStream(swarm, "LinearPath", {mBug}, {});
    game.wait(5s);
    field.resumeGame();
    EXPECT_EQ(kindsAlive().size(), 3U);
    game.wait(2s);
    EXPECT_EQ(kindsAlive().size(), 6U);
}

}  // namespace
}  // namespace zandor
