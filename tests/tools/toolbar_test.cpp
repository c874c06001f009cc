/*
 * Checks the toolbar and the thefts from it: which tools it shows, how charges, cool-downs and
 * pauses change what a tap does, and which tool a robot or a boss takes. The tests tap real
 * positions on the screen through ToolPlayer and then read the icons, the tool in hand and the
 * drawn pictures. The helpers at the top find the marker, list the stolen tools and let a robot
 * escape, which is how most of the theft tests bring a theft about.
 */
#include <gmock/gmock.h>

#include "tools/tool_player.h"

namespace zandor {
namespace {

using enum Tool;
using testing::ElementsAre;

// Throws if no marker is drawn, so it suits levels that have one.
Point marker(ToolPlayer& player) {
    return player.drawn("selectedtool.png").at(0).placement.centre;
}

// Lists them from left to right as they stand on the toolbar, not in the order of the thefts.
std::vector<Tool> stolen(ToolPlayer& player) {
    std::vector<Tool> tools;
    for (const ToolIcon* icon : player.toolbar().icons()) {
        if (icon->isStolen()) tools.push_back(icon->name);
    }
    return tools;
}

void letARobotThrough(ToolPlayer& player) {
    // Set afresh on each call, so that several robots in a row do not use up the lives and end the
    // level.
    player.field().lives.setLives(4);
    player.spawn(robotBug, {160, 465});
    player.wait(1s);
}

TEST(Toolbar, MergesEntriesOfOneNameAndShowsTheFirstFourTools) {
    ToolPlayer player({{Bomb, 2}, {Hammer}, {Saw, 1}, {Ice, 1}, {Fire, 1}, {Bomb, 5}, {Saw, -1}});

    std::vector<std::pair<Tool, int>> shown;
    for (const ToolIcon* icon : player.toolbar().icons()) shown.emplace_back(icon->name, icon->count());
    // The bombs add up to 2 + 5 = 7, while the saw's -1 takes nothing away. A tool without a limit
    // has the count 0, and the fire, the fifth name, finds no room.
    EXPECT_THAT(shown,
                ElementsAre(std::pair{Bomb, 7}, std::pair{Hammer, 0}, std::pair{Saw, 1}, std::pair{Ice, 1}));
    EXPECT_TRUE(player.shows("7"));
    EXPECT_EQ(player.icon(Ice).screenBounds(), (Box{257, 433, 318, 480}));
}

TEST(Toolbar, HasNoToolsInTheModesAndNoMarkerForAChild) {
    ToolPlayer endless({{Hammer}}, endlessModeNumber);
    EXPECT_TRUE(endless.toolbar().icons().empty());
    EXPECT_TRUE(endless.shows("selectedtool.png"));

    ToolPlayer child({{Hammer}}, childModeNumber);
    EXPECT_TRUE(child.shows("childtoolbar.png"));
    EXPECT_FALSE(child.shows("selectedtool.png") || child.shows("hammer_icon.png"));
}

TEST(Toolbar, AChargePutsTheFingerBackAndTheLastOneEndsTheTool) {
    ToolPlayer player({{Bomb, 2}});
    player.tapIcon(Bomb);
    EXPECT_EQ(marker(player), (Point{95.5, 456.5}));

    player.tap(ToolPlayer::spot);
    EXPECT_EQ(marker(player), (Point{32, 456}));
    EXPECT_TRUE(player.shows("1"));
    EXPECT_FALSE(player.shows("tool_finished.png"));

    player.use(Bomb);
    EXPECT_TRUE(player.shows("tool_finished.png"));
    // The tool is used up, so its icon no longer gives it and no third bomb is heard.
    player.use(Bomb);
    EXPECT_EQ(player.inHand(), Finger);
    EXPECT_EQ(player.timesPlayed(Sound::bomb), 2);
}

TEST(Toolbar, AnUnlimitedToolStaysInHandAndWorksOnlyBetweenTheBars) {
    ToolPlayer player({{Hammer}});
    player.tapIcon(Hammer);
    // 41 and 425 are the outermost heights at which the hammer works, so two of the four taps
    // leave a picture.
    for (const double y : {40, 41, 425, 426}) player.tap({160, y});
    EXPECT_EQ(player.count("crutch1.png"), 2);
    EXPECT_EQ(player.inHand(), Hammer);

    player.tap(player.toolbar().fingerSlot().centre());
    EXPECT_EQ(player.inHand(), Finger);
}

TEST(Toolbar, ACoolDownsShadeSinksBySecondsOfPlay) {
    ToolPlayer player({{Radar, 2}});
    player.tapIcon(Radar);
    player.pauseFor(5s);
    player.wait(15.5s);
    const Placement shade = player.drawn("tool_face.png").at(0).placement;
    // The icon is 47 high. After 15 whole seconds of 30 half of the shade is left, 23.5; a shade
    // that sank smoothly would be at about 22.7 by now.
    EXPECT_NEAR(shade.size.height, 23.5, 1e-9);
    EXPECT_NEAR(shade.centre.y + shade.size.height / 2, 480, 1e-9);
    player.wait(15s);
    EXPECT_FALSE(player.shows("tool_face.png"));
}

TEST(Toolbar, IgnoresABusyIconAndEveryTouchOfAPausedGame) {
    ToolPlayer player({{Electricity, 2}, {Bomb, 1}, {Radar, 1}});
    player.use(Electricity);
    player.tapIcon(Electricity);
    EXPECT_EQ(player.inHand(), Finger);

    player.tapIcon(Bomb);
    player.field().pauseGame();
    player.tap(ToolPlayer::spot);
    player.tapIcon(Radar);
    player.tap(player.toolbar().fingerSlot().centre());
    // The tap on the field has thrown nothing either, since using the bomb would have put the
    // finger back.
    EXPECT_EQ(player.inHand(), Bomb);
    EXPECT_TRUE(player.icon(Radar).isReady());
}

TEST(Theft, ARobotTakesChargesFirstFromTheRightAndNeverTheToolInHand) {
    ToolPlayer player({{Bomb, 1}, {Saw, 1}, {Hammer}, {Knife}});
    player.tapIcon(Knife);

    letARobotThrough(player);
    // The saw and the bomb have charges and go first, from the right. The hammer, which has no
    // limit, follows, and the fourth robot gets nothing because the knife is in hand.
    EXPECT_THAT(stolen(player), ElementsAre(Saw));
    letARobotThrough(player);
    EXPECT_THAT(stolen(player), ElementsAre(Bomb, Saw));
    letARobotThrough(player);
    letARobotThrough(player);
    EXPECT_THAT(stolen(player), ElementsAre(Bomb, Saw, Hammer));
    EXPECT_EQ(player.count("tool_stolen.png"), 3);
}

TEST(Theft, PassesOverBusyAndUsedUpToolsAndLeavesItsLootDeadToTaps) {
    ToolPlayer player({{Remote}, {Spray, 1}, {Radar, 2}, {Mine, 1}});
    player.use(Radar);
    player.use(Mine);
    // The radar is still cooling down and the mine is spent, so the third robot finds nothing to
    // take.
    for (int robot = 0; robot < 3; ++robot) letARobotThrough(player);
    EXPECT_THAT(stolen(player), ElementsAre(Remote, Spray));

    const Handle<Bug> robot = player.stand(robotBug);
    player.tapIcon(Remote);
    player.tapIcon(Spray);
    EXPECT_TRUE(robot);
    EXPECT_EQ(player.inHand(), Finger);
}

TEST(Theft, TheBossWaitsASecondOfPlayInWhichItsGuardSavesTheTool) {
    ToolPlayer player({{Bomb, 1}});
    Theft& theft = player.level()->tools.theft;
    std::vector<Point> beams;
    const auto steal = [&] { theft.stealTool([&](Point at) { beams.push_back(at); }); };

    steal();
    player.wait(0.5s);
    EXPECT_TRUE(player.shows("kabseah.png"));
    // Tapping the raised guard in time calls the theft off, and its beam too: the list is still
    // empty further down.
    player.tap(theft.raisedGuard().value());
    player.wait(1s);
    EXPECT_TRUE(stolen(player).empty());

    steal();
    player.pauseFor(5s);
    player.wait(0.9s);
    EXPECT_TRUE(beams.empty());
    player.wait(0.2s);
    EXPECT_THAT(beams, ElementsAre(Point{65, 480}));
    EXPECT_THAT(stolen(player), ElementsAre(Bomb));

    // Nothing is left to steal, so no guard is raised.
    steal();
    EXPECT_FALSE(player.shows("kabseah.png"));
}

TEST(Theft, RobotsStillOnTheFieldWhenTheLevelIsLeftTakeToolsButNoLife) {
    for (const bool effects : {true, false}) {
        ToolPlayer player({{Bomb, 2}, {Hammer}});
        // True leaves the sounds on, as the expected count below shows.
        player.game.sounds.muteOrUnMuteEffectsSounds(effects);
        // With one life, a single escape would lose the level.
        player.field().lives.setLives(1);
        for (const double x : {100, 220}) player.stand(robotBug, {x, 200});
        player.stand(lBugT1);
        player.back();
        player.wait(0.5s);

        // Keeps just what the leaving itself causes.
        player.events.clear();
        player.tap({50, 421});
        EXPECT_EQ(player.scene(), "stage1levelselector");
        std::vector<std::string> sounds;
        for (const SoundPlayed& sound : player.all<SoundPlayed>()) sounds.push_back(sound.file);
        // Nothing else: an escape's sound, or the lose dialog's, would tell of a life lost.
        EXPECT_EQ(sounds,
                  std::vector<std::string>(effects ? 2 : 0, std::string{fileOf(Sound::bossGenerate)}));
        EXPECT_TRUE(player.all<Escaped>().empty());
    }
}

}  // namespace
}  // namespace zandor
