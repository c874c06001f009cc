/*
 * Checks what tools do to the bugs they meet: who dies, what remains, who gets out and when. The
 * table meetings drives one parameterised test, which stands a bug in the tool's way, uses the
 * tool through ToolPlayer and compares the outcome with the row. The tests after it cover what a
 * row cannot say, such as the timing of a blast, the sounds, the charges and tools that act on one
 * another. They advance the game's clock in small steps, so the order of placing, touching and
 * waiting is part of what they test.
 */
#include <gmock/gmock.h>

#include "bugs/hole.h"
#include "tools/tool_player.h"

namespace zandor {
namespace {

using enum Tool;

/// What a tool does to a bug that stands in its way.
struct Meeting {
    Tool tool;
    // A reference, so the kind must outlive the table.
    const BugKind& kind;
    // A row that stops after the kind describes a bug that survives.
    bool dies = false;
    // Left out, it means that no picture is checked, not that nothing remains.
    std::string remains;
    /// The young or the canned bug that get out.
    std::size_t released = 0;
    /// Where it differs from tool to tool: a can that a blow flattens lies across.
    std::optional<Size> remainsSize;
};

// Has to stand above the table, which copies it: objects in one file are initialised from top to
// bottom.
const std::string flatCan = "sardeen_iron_smashed.png";

// Each row is one test. The hammer's row for motherBug, for example, wants her dead, "smashed.png"
// drawn and four young released, while the bomb's row for her wants none released.
const std::vector<Meeting> meetings{
    {Hammer, mBug, true, "smashed.png"},
    {Hammer, ironBug, true, "smashed_2.png"},
    {Hammer, sardeen, true, flatCan, 0, Size{69, 57}},
    {Hammer, motherBug, true, "smashed.png", 4},
    {Hammer, mBugT2},
    {Hammer, fly},
    {Hammer, toyBug},

    {Racket, fly, true, "smashed.png"},
    {Racket, fly_2h, true, "smashed.png"},
    {Racket, lBugT1},

    {Capsule, smokeBug, true, "smashed.png"},
    {Capsule, lBugT1},

    {Knife, lBugT1, true, "smashed.png"},
    {Knife, ironBug},
    {Knife, fly},

    {Remote, robotBug, true},
    {Remote, lBugT1},

    {Bomb, fly, true, "burned.png"},
    {Bomb, ironBug, true, "burned.png"},
    {Bomb, sardeen, true, flatCan},
    {Bomb, motherBug, true, "burned.png"},
    {Bomb, toyBug},
    {Bomb, spyBug},

    {Fire, fly, true, "burned.png"},
    {Fire, motherBug, true, "burned.png"},
    {Fire, ironBug},
    {Fire, sardeen},

    {Saw, ironBug, true, "smashed_2.png"},
    {Saw, sardeen, true, flatCan},
    {Saw, motherBug, true, "smashed.png"},
    {Saw, fly},
    {Saw, toyBug},

    {Mine, ironBug},

    {Poison, fly, true, "poisoned.png"},
    {Poison, sardeen, true, flatCan},
    {Poison, motherBug, true, "poisoned.png", 4},
    {Poison, toyBug},

    {Laser, fly, true, "burned.png"},
    {Laser, sardeen, true, flatCan},
    {Laser, motherBug, true, "burned.png"},
    {Laser, spyBug},

    {Spray, fly, true, "poisoned.png"},
    {Spray, sardeen, true, flatCan},
    {Spray, motherBug, true, "poisoned.png"},
    {Spray, toyBug},

    {Electricity, fly, true, "dobane_shocked2.png"},
    {Electricity, sardeen, true, "iron_shocked2.png"},
    {Electricity, motherBug, true, "mother_shocked2.png"},
    {Electricity, toyBug},

    {Tree, sardeen, true, flatCan, 1, Size{22, 22}},
    {Tree, motherBug, true, "smashed.png", 4, Size{22, 22}},
    {Tree, fly},

    {Anteater, motherBug, true},
    {Anteater, sardeen, true, "", 1},
    {Anteater, fly},
    {Anteater, toyBug},
};

// The parameter is the index of a row in meetings.
class ToolAgainstKind : public testing::TestWithParam<std::size_t> {};

TEST_P(ToolAgainstKind, Outcome) {
    const auto& [tool, kind, dies, remains, released, remainsSize] = meetings[GetParam()];
    // Tools that work from their icon alone, such as the remote, are given no point, so the bug
    // has to stand where these reach it too.
    constexpr Point inEveryToolsWay{200, 300};
    ToolPlayer player({{tool, 1}});
    const Handle<Bug> bug = player.stand(kind, inEveryToolsWay);

    player.use(tool, inEveryToolsWay);

    // waitUntil stops as soon as the bug is gone and gives false after ten seconds, so a survivor
    // is watched for the whole time. What follows is checked at the very moment of death: the
    // young and the remains must be there by then.
    ASSERT_EQ(player.waitUntil([&] { return !bug; }, 10s), dies);
    EXPECT_EQ(player.all<Release>().size(), released);
    EXPECT_TRUE(remains.empty() || player.shows(remains));
    if (remainsSize) {
        EXPECT_EQ(player.drawn(remains).at(0).placement.size, *remainsSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolAgainstKind, testing::Range(std::size_t{0}, meetings.size()),
                         [](const auto& row) {
                             const Meeting& meeting = meetings[row.param];
                             // GoogleTest wants each name once, so a pair of tool and kind can
                             // have one row only.
                             return std::string{toolName(meeting.tool)} + "_" +
                                    std::string{meeting.kind.name};
                         });

TEST(Tools, LetASnailSmokeButOnlyTheShockAndTheAnteaterHushIt) {
    const std::vector<std::pair<Tool, bool>> hushes{
        {Hammer, false}, {Bomb, false},  {Fire, false},       {Saw, false},  {Poison, false},
        {Laser, false},  {Spray, false}, {Electricity, true}, {Tree, false}, {Anteater, true}};
    for (const auto& [tool, hushed] : hushes) {
        SCOPED_TRACE(toolName(tool));
        ToolPlayer player({{tool, 1}});
        const Handle<Bug> snail = player.stand(smokeBug, {200, 300});
        player.use(tool, {200, 300});
        ASSERT_TRUE(player.waitUntil([&] { return !snail; }, 10s));
        // The fog comes out either way; being hushed concerns the sound alone.
        EXPECT_TRUE(player.shows("fog1.png"));
        EXPECT_EQ(player.timesPlayed(Sound::smoke), hushed ? 0 : 1);
    }
}

TEST(Hammer, CurlsAWormAndKillsItWithTheNextBlow) {
    ToolPlayer player({{Hammer}});
    const Handle<Bug> worm = player.stand(mBugT2);
    player.use(Hammer);
    player.wait(1s);
    ASSERT_TRUE(worm && worm->isRounded());

    // The hammer has no limit and is still in hand, so a tap is enough for the second blow.
    player.tap(worm->position);
    player.wait(0.1s);
    EXPECT_FALSE(worm);
}

TEST(Hammer, SqueaksAToyOnceInHalfASecondAndNeverTheSpy) {
    ToolPlayer player({{Hammer}});
    player.stand(toyBug);
    player.stand(spyBug, {60, 100});
    player.tapIcon(Hammer);
    // The blows fall at 0, 0.4 and 0.8 s. The second comes too soon for another squeak, and the
    // third hits the spy, which makes none.
    for (const Point at : {ToolPlayer::spot, ToolPlayer::spot, Point{60, 100}}) {
        player.tap(at);
        player.wait(0.4s);
    }
    EXPECT_EQ(player.timesPlayed(Sound::toy), 1);
}

TEST(Capsule, IsShakenOnceWhetherItMeetsABugOrTheFloor) {
    ToolPlayer player({{Capsule}});
    player.stand(lBugT1);
    player.use(Capsule);
    player.tap({60, 100});
    // One for the bug, which survives it, and one for the bare floor.
    EXPECT_EQ(player.count("salt1.png"), 2);
}

TEST(Knife, SwishesOnALongMoveAndNeverJoinsTwoStrokes) {
    ToolPlayer player({{Knife}});
    player.tapIcon(Knife);
    // Moves of 10 are too short to swish, even when the stroke adds up to 40.
    player.drag({20, 100}, {60, 100}, 4);
    player.drag({200, 400}, {200, 430}, 3);  // Ends on the toolbar.
    // If this stroke were joined to the one that ended at {200, 430}, the knife would seem to leap
    // more than 300 and would swish.
    player.drag({100, 100}, {110, 100}, 1);
    EXPECT_EQ(player.timesPlayed(Sound::knife), 0);

    // Seven moves of 40 make one swish, not seven.
    player.drag({20, 100}, {300, 100}, 7);
    EXPECT_EQ(player.timesPlayed(Sound::knife), 1);
}

TEST(Bomb, KillsInASquareForHalfASecondAfterItsFlash) {
    ToolPlayer player({{Bomb, 1}});
    // 75 away on both axes is about 106 in a straight line, so a round blast that reached 75 would
    // miss this bug.
    const Handle<Bug> inTheCorner = player.stand(droppedBug, ToolPlayer::spot + Point{75, 75});
    player.use(Bomb);
    player.wait(0.25s);
    EXPECT_TRUE(inTheCorner);

    player.wait(0.45s);
    // Comes at 0.7 s and still dies. The next one comes at 0.85 s and lives, so the blast ends
    // between the two.
    const Handle<Bug> late = player.stand(lBugT1);
    player.wait(0.15s);
    const Handle<Bug> tooLate = player.stand(lBugT1);
    player.wait(1s);
    EXPECT_FALSE(inTheCorner);
    EXPECT_FALSE(late);
    EXPECT_TRUE(tooLate);
}

TEST(Remote, BlowsUpEveryRobotWithItsNeighboursAndLeavesTheHandAlone) {
    ToolPlayer player({{Remote}, {Hammer}});
    player.tapIcon(Hammer);
    // There is no robot yet, so this tap does nothing. Of the two taps one is heard.
    player.tapIcon(Remote);
    player.stand(robotBug, {60, 100});
    player.stand(robotBug, {260, 350});
    player.stand(lBugT1, {100, 140});
    // Already promised to a hole, so the blast must pass it over. The three deaths are the two
    // other robots and the bug about 57 away from the first.
    player.stand(robotBug, {260, 100})->willBeInsideTheHole = true;

    player.tapIcon(Remote);
    player.wait(1s);

    EXPECT_EQ(player.all<Killed>().size(), 3U);
    EXPECT_EQ(player.timesPlayed(Sound::remote), 1);
    EXPECT_EQ(player.inHand(), Hammer);
}

TEST(Poison, FeedsOneBugOnly) {
    ToolPlayer player({{Poison, 1}});
    player.stand(toyBug);
    player.use(Poison);
    player.wait(1s);
    // A toy does not eat, so the poison still lies there for the two bugs that come next.
    EXPECT_TRUE(player.shows("poison.png"));

    player.stand(lBugT1);
    player.stand(lBugT1);
    player.wait(1s);
    EXPECT_EQ(player.all<Killed>().size(), 1U);
    EXPECT_FALSE(player.shows("poison.png"));
}

TEST(Laser, StandsOneAtATimeAndMissesBugsAlongTheWalls) {
    ToolPlayer player({{Laser, 2}});
    const Handle<Bug> byTheWall = player.stand(droppedBug, {12, 200});
    player.use(Laser, {300, 200});
    // The laser is taken in hand again, but while the first one stands the tap sets up nothing and
    // costs no charge.
    player.use(Laser, {160, 300});
    EXPECT_EQ(player.icon(Laser).count(), 1);

    player.wait(19.1s);
    EXPECT_TRUE(byTheWall);
    // No icon is tapped first: the laser has stayed in hand since the refused tap and can be set
    // up now that the 19 s are over.
    player.tap({160, 300});
    EXPECT_EQ(player.icon(Laser).count(), 0);
}

TEST(Spray, PuffsOnEveryFourthMoveAndCanBeTakenUpAgainWhileItLasts) {
    ToolPlayer player({{Spray, 1}, {Hammer}});
    player.tapIcon(Spray);
    player.drag({20, 100}, {300, 100}, 10);
    // Had the puffs begun with the fourth move, ten moves would make two. The third shows that the
    // first one comes early in the stroke.
    EXPECT_EQ(player.count("spray_effect.png"), 3);
    EXPECT_EQ(player.timesPlayed(Sound::spray), 1);

    player.drag({20, 200}, {300, 200}, 3);  // The first move only opens the valve again.
    EXPECT_EQ(player.count("spray_effect.png"), 3);

    player.tapIcon(Hammer);
    // The one charge is already spent, yet the icon gives the spray back as long as its 15 s run.
    player.tapIcon(Spray);
    player.drag({20, 300}, {30, 300}, 1);
    EXPECT_EQ(player.count("spray_effect.png"), 4);

    player.wait(15.1s);
    EXPECT_EQ(player.inHand(), Finger);
    player.tapIcon(Spray);
    EXPECT_EQ(player.inHand(), Finger);
}

TEST(Electricity, ShocksTenBugsASecondInTheOrderTheyCameAndSparesOneThatLeft) {
    ToolPlayer player({{Electricity, 1}});
    player.use(Electricity);
    std::vector<Handle<Bug>> bugs;
    bugs.reserve(4);
    for (int bug = 0; bug < 4; ++bug) bugs.push_back(player.stand(lBugT1));
    player.wait(0.15s);
    EXPECT_FALSE(player.field().layers.getFogDG().children().empty());
    // Moved away before its turn, which would have been the next.
    bugs[1]->position = {20, 400};

    player.wait(0.1s);
    // One shock falls every 0.1 s. The bug that left does not use up a turn, so the third is dead
    // by 0.25 s and the fourth has to wait.
    EXPECT_FALSE(bugs[0] || bugs[2]);
    EXPECT_TRUE(bugs[3]);

    player.wait(0.5s);
    EXPECT_FALSE(bugs[3]);
    EXPECT_TRUE(bugs[1]);
    EXPECT_TRUE(player.field().layers.getFogDG().children().empty()) << "a bolt has stayed";
}

TEST(Net, HoldsWhatItFallsOnAndShieldsItFromABomb) {
    ToolPlayer player({{Net, 1}, {Bomb, 1}});
    const Handle<Bug> caught = player.spawn(lBugT1, ToolPlayer::spot);
    player.use(Net);
    player.wait(0.2s);
    const Point held = caught->position;
    // Put on the same spot after the net has fallen, so it stays uncovered. It is the one bug that
    // the bomb kills below.
    EXPECT_FALSE(player.stand(lBugT1)->isUnderNet());

    player.use(Bomb);
    player.wait(14s);
    EXPECT_EQ(player.all<Killed>().size(), 1U);
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->position, held);

    // 16.2 s after the throw the net, which lasts 15, is gone and the bug walks on.
    player.wait(2s);
    EXPECT_GT(caught->position.y, held.y);
}

/// A bug that the ice finds on its way into the anteater's mouth.
Handle<Bug> freezeOnItsWayIn(ToolPlayer& player) {
    // It stands still, so any change of place before the freeze is the anteater's pull.
    Handle<Bug> bug = player.stand(lBugT1, {200, 300});
    player.tapIcon(Anteater);
    player.wait(0.2s);
    player.tapIcon(Ice);
    return bug;
}

TEST(Anteater, LosesABugThatFreezesOnItsWayIn) {
    ToolPlayer player({{Anteater, 1}, {Ice, 1}});
    const Handle<Bug> bug = freezeOnItsWayIn(player);
    const Point frozenAt = bug->position;
    EXPECT_NE(frozenAt, (Point{200, 300}));

    player.wait(1s);
    EXPECT_EQ(bug->position, frozenAt);
    player.wait(15s);
    ASSERT_TRUE(bug);
    // Thawed after 15 s, it walks straight down and leaves the field alive. The pull is not taken
    // up again.
    EXPECT_EQ(bug->position.x, frozenAt.x);
    EXPECT_GT(bug->position.y, frozenAt.y);

    player.wait(10s);
    EXPECT_TRUE(player.all<Killed>().empty());
    EXPECT_EQ(player.all<Escaped>().size(), 1U);
}

TEST(Anteater, LeavesABugThatGotAwayToTheHolesOnceItHasThawed) {
    ToolPlayer player({{Anteater, 1}, {Ice, 1}});
    const Handle<Bug> bug = freezeOnItsWayIn(player);
    // Below the bug, on the way it takes after the thaw.
    const Point entrance = bug->position + Point{0, 110};
    createHole(player.level()->swarm, entrance, 3s, {{60, 400}});

    player.wait(15s);
    ASSERT_TRUE(bug && bug->visible) << "the hole has taken a frozen bug";
    // In a hole a bug is hidden but alive, so the handle is tested first to tell this from a
    // death.
    EXPECT_TRUE(player.waitUntil([&] { return bug && !bug->visible; }, 10s));
    ASSERT_TRUE(bug);
    EXPECT_LT(distance(bug->position, entrance), 1);
}

TEST(Anteater, LetsABugThatGotAwayOnItsWayIntoAHoleWalkOnIntoIt) {
    ToolPlayer player({{Anteater, 1}, {Ice, 1}});
    Swarm& swarm = player.level()->swarm;
    const Point entrance{200, 230};
    createHole(swarm, entrance, 3s, {{60, 100}});
    const Handle<Bug> snail = player.stand(smokeBug, {200, 300});
    player.wait(0.1s);
    // The hole has to claim the snail before the anteater pulls, or the test would show nothing
    // about a claim that lasts.
    ASSERT_TRUE(snail->willBeInsideTheHole);
    player.tapIcon(Anteater);
    player.wait(0.2s);
    player.tapIcon(Ice);
    ASSERT_TRUE(snail->isFrozen());
    // The hole lies above the snail and the pull goes down, away from it.
    ASSERT_GT(snail->position.y, 300) << "the anteater has not pulled it";

    player.wait(15s);
    ASSERT_TRUE(player.waitUntil([&] { return snail && !snail->visible; }, 5s)) << "it went past its hole";
    EXPECT_LT(distance(snail->position, entrance), 1);
    ASSERT_TRUE(player.waitUntil([&] { return snail->visible; }, 5s));
    // A snail that the anteater swallows is hushed. This one got away, so it must still have its
    // sound.
    swarm.destroyBugCompletely(*snail);
    EXPECT_EQ(player.timesPlayed(Sound::smoke), 1);
    EXPECT_EQ(player.count("fog1.png"), 5);
}

TEST(Anteater, PullsInACurledWormWithoutWaitingForItToUncurl) {
    ToolPlayer player({{Hammer}, {Anteater, 1}});
    const Handle<Bug> worm = player.stand(mBugT2, {200, 330});
    player.use(Hammer, worm->position);
    player.wait(1s);
    ASSERT_TRUE(worm && worm->isRounded());

    player.tapIcon(Anteater);
    // A limit of one second, so that waiting for the worm to uncurl first would show.
    EXPECT_TRUE(player.waitUntil([&] { return !worm; }, 1s));
}

TEST(Anteater, SwallowsABugInItsMouthWhenThePullHasLastedItsTimeOfPlay) {
    // Plays the same scene with and without a pause and takes the pause off the time of death, so
    // that the two results can be compared directly.
    const auto swallowing = [](Duration pause) {
        ToolPlayer player({{Anteater, 1}});
        player.stand(lBugT1, {200, 300});
        player.tapIcon(Anteater);
        player.wait(0.25s);
        if (pause > 0s) player.pauseFor(pause);
        // An expectation, not an assertion: GoogleTest's ASSERT macros return without a value,
        // which a function with a result cannot do.
        EXPECT_TRUE(player.waitUntil([&] { return !player.all<Killed>().empty(); }, 1s));
        return Event{player.platform.clock.now() - pause, player.all<Killed>().at(0)};
    };
    const Event paused = swallowing(3s);
    const Event unpaused = swallowing(0s);
    EXPECT_NEAR(paused.time.count(), unpaused.time.count(), 1e-6);
    const Point mouth = std::get<Killed>(unpaused.what).position;
    // The same place as well as the same time: the pull must stand still in the pause and go on
    // from where it was.
    EXPECT_NEAR(std::get<Killed>(paused.what).position.x, mouth.x, 1e-6);
    EXPECT_NEAR(std::get<Killed>(paused.what).position.y, mouth.y, 1e-6);
}

}  // namespace
}  // namespace zandor
