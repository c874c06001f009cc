/*
 * Drives a whole level through a headless game and checks what a player would touch, see and hear.
 * The fixture opens an empty level with the racket, and a test then adds furniture, kills or a
 * shake to its field. Time passes only as a test waits, so positions and image names can be
 * checked at chosen moments.
 */
#include <gmock/gmock.h>

#include "core/field/decorations.h"
#include "core/field/emitter.h"
#include "drive/headless_game.h"

namespace zandor {
namespace {

class PlayField : public testing::Test {
protected:
    /// Whether a touch there gets through to the floor.
    bool reachesFloor(TouchPhase phase, Point at) {
        // The callback writes to a local by reference, so it counts on the connection ending with
        // this equally local node.
        Node watcher;
        bool reached = false;
        field.touched.connect(watcher, [&](const Touch&) { reached = true; });
        game.touch(phase, at);
        return reached;
    }

    HeadlessGame game;
    // Both references are taken from the game, so it has to be declared before them.
    Level& level = game.openEmptyLevel({{Tool::Racket}});
    Field& field = level.field;
};

TEST_F(PlayField, FurnitureShieldsItsTrueShapeFromAllButTheRacket) {
    addWhiteCarpet(field);
    addTomatoes(field);
    addCutBoard(field);
    addObject(field, {200, 300});
    using enum TouchPhase;
    EXPECT_TRUE(reachesFloor(began, {160, 240}));
    EXPECT_FALSE(reachesFloor(began, {283, 120}));
    EXPECT_TRUE(reachesFloor(began, {283, 130})) << "on the picture, but outside the circle";
    EXPECT_FALSE(reachesFloor(began, {30, 150}));
    EXPECT_TRUE(reachesFloor(began, {135, 130})) << "a corner of the board's shield before it is turned";
    EXPECT_FALSE(reachesFloor(began, {200, 300}));

    // With the racket in hand a touch that begins on the tomatoes gets through, but one that moves
    // over them is still held. The object at 200, 300 lets the move pass.
    field.selection.setEnabledTool(Tool::Racket);
    EXPECT_TRUE(reachesFloor(began, {283, 120}));
    EXPECT_FALSE(reachesFloor(moved, {283, 120}));
    EXPECT_TRUE(reachesFloor(moved, {200, 300}));
}

TEST_F(PlayField, APauseStopsAShakeEvenInItsFirstSwingAndTheShakeKeepsItsTime) {
    const Point& offset = field.layers.getBackgroundDisplayGroup().position;
    level.shake.shakeScreen(3s);
    game.wait(100ms);
    EXPECT_NE(offset, Point{});

    field.pauseGame();
    game.wait(10s);
    EXPECT_EQ(offset, Point{});
    EXPECT_TRUE(game.platform.audio.isPaused(EarthquickChannel));

    // The shake had used 0.1 s of its 3 before the pause. The 10 s of pause don't count, so it
    // still swings at 2.9 s and is over at 3.1 s.
    field.resumeGame();
    game.wait(2.8s);
    EXPECT_NE(offset, Point{});
    game.wait(0.2s);
    EXPECT_EQ(offset, Point{});
    EXPECT_FALSE(game.platform.audio.isActive(EarthquickChannel));
}

TEST_F(PlayField, ALoopBegunInSilenceStartsWhenEffectsComeOnDuringAPause) {
    field.sounds.muteOrUnMuteEffectsSounds(false);
    level.shake.shakeScreen(3s);
    field.pauseGame();
    field.sounds.muteOrUnMuteEffectsSounds(true);
    EXPECT_EQ(game.timesPlayed(Sound::earthquake), 0);
    field.resumeGame();
    EXPECT_EQ(game.timesPlayed(Sound::earthquake), 1);
}

TEST_F(PlayField, TheNetTheAnteaterAndTheBranchMakeNoSound) {
    const std::size_t played = game.all<SoundPlayed>().size();
    for (const Sound silent : {Sound::net, Sound::antEater, Sound::treeBranch}) {
        EXPECT_EQ(field.sounds.playSound(silent), std::nullopt);
    }
    EXPECT_EQ(game.all<SoundPlayed>().size(), played);
    // An audible sound shows that the empty results above were not due to muted effects.
    EXPECT_NE(field.sounds.playSound(Sound::smashed), std::nullopt);
}

TEST_F(PlayField, SmokeDriftsToItsCircleAndGoes) {
    const Point centre{100.5, 200};
    emittSmoke(field, centre);
    game.wait(9.95s);
    // Without this count the loop below would pass on an empty list.
    ASSERT_EQ(game.drawn("fog1.png").size(), 5U);
    for (const DrawnObject& puff : game.drawn("fog1.png"))
        EXPECT_NEAR(distance(puff.placement.centre, centre), 250, 0.1);
    game.wait(0.1s);
    EXPECT_TRUE(field.layers.getFogDG().children().empty());
}

TEST_F(PlayField, AKillInABandFlashesItsSignOnceAndBack) {
    field.score.updateScore(1, 400);
    game.wait(0.5s);
    // A kill at y 400 lights the x3 sign alone; the x2 sign stays on its first frame.
    EXPECT_TRUE(game.shows("x3_4.png") && game.shows("x2_1.png"));
    game.wait(1s);
    EXPECT_TRUE(game.shows("x3_1.png"));
}

TEST_F(PlayField, AResumeWalksABugFromItsFirstFrameAndLeavesTheFlashersAtRest) {
    field.score.updateScore(1, 400);
    game.wait(0.4s);
    game.spawn(lBugT1, {160, 100});
    game.wait(0.2s);
    ASSERT_TRUE(game.shows("mbug4.png") && game.shows("x3_4.png"));

    // The pause itself puts the sign back to frame 1, while the bug holds frame 4 until the resume
    // restarts its walk.
    field.pauseGame();
    EXPECT_TRUE(game.shows("mbug4.png") && game.shows("x3_1.png"));
    field.resumeGame();
    EXPECT_TRUE(game.shows("mbug1.png"));
    game.wait(0.2s);
    EXPECT_TRUE(game.shows("mbug4.png") && game.shows("x3_1.png"));
}

TEST(TallScreen, TheBarsFollowTheScreensEdgeOnlySoFar) {
    // From 1040 to 1136 pixels the edge moves just 6.5 further, from 20 to 26.5, and a short
    // screen leaves it at 0.
    for (const auto& [height, top] : {std::pair{1040.0, -20.0}, {1136.0, -26.5}, {800.0, 0.0}}) {
        HeadlessGame game{{.device = {.screenPixels = {640, height}}}};
        addSofa(game.openEmptyLevel().field);
        EXPECT_DOUBLE_EQ(game.drawn("topbar.png").at(0).placement.centre.y, top + 20);
        EXPECT_DOUBLE_EQ(game.drawn("sofa.png").at(0).placement.centre.y, top + 60);
    }
}

}  // namespace
}  // namespace zandor
