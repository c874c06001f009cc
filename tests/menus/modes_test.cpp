#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

class Modes : public testing::Test {
protected:
    /// Leaves the mode at its very start.
    void open(Point modeButton) {
        player.waitForMainMenu();
        player.tap(modeButton);
    }

    void kill(int bugs) {
        for (int i = 0; i < bugs; ++i)
            player.level()->swarm.destroyBugCompletely(*player.spawn(lBugT1, {160, 100}));
    }

    /// How far the kill bar's marker is from its start.
    double barFilled() { return player.centreOf("golden_bug.png").x - 140; }

    MenuPlayer player;
};

TEST_F(Modes, EndlessTimesOutASecondAfterZeroKeepsTheBestScoreAndReplaysAfresh) {
    open(button::endless);
    EXPECT_FALSE(player.platform.audio.isActive(MenuMusicChannel));
    player.wait(0.95s);
    EXPECT_TRUE(player.shows("1:00"));
    EXPECT_TRUE(player.all<Release>().empty());
    player.wait(0.05s);
    EXPECT_TRUE(player.shows("0:59"));
    EXPECT_EQ(player.all<Release>().size(), 1U);

    player.level()->field.score.updateScore(400, 0);
    player.wait(59.95s);
    EXPECT_TRUE(player.shows("0:00"));
    EXPECT_FALSE(player.shows("timeout.png"));
    player.wait(0.05s);
    EXPECT_TRUE(player.shows("timeout.png"));
    EXPECT_EQ(player.game.levelConfig.getEndlessHighScore(), 400);

    player.events.clear();
    player.press(button::retry);
    EXPECT_TRUE(player.shows("1:00"));
    EXPECT_EQ(player.level()->field.score.getPlayerScore(), 0);
    player.wait(0.4s);
    EXPECT_EQ(std::get<LineRelease>(player.all<Release>().at(0)).pace.speed, slow);
}

TEST_F(Modes, TheKillAfterAFullBarBuysTenSecondsAndAnEscapeEmptiesTheBar) {
    open(button::endless);
    player.wait(0.5s);
    kill(10);
    EXPECT_NEAR(barFilled(), 94, 1e-9);
    EXPECT_TRUE(player.shows("1:00"));
    kill(1);
    EXPECT_EQ(barFilled(), 0);
    EXPECT_TRUE(player.shows("1:10"));
    EXPECT_EQ(player.timesPlayed(Sound::timeBonus), 1);

    const auto letOneEscape = [this] {
        player.level()->swarm.removeEscapedBug(*player.spawn(lBugT1, {160, 100}));
    };
    letOneEscape();
    EXPECT_EQ(player.timesPlayed(Sound::bugEscped), 0);
    kill(10);
    letOneEscape();
    EXPECT_EQ(player.timesPlayed(Sound::bugEscped), 1);
    kill(1);
    EXPECT_NEAR(barFilled(), 9.4, 1e-9);
    EXPECT_TRUE(player.shows("1:10"));
}

TEST_F(Modes, ANewRankLengthensTheBarAndKeepsItsKills) {
    open(button::endless);
    kill(9);
    player.level()->field.score.updateScore(360, 0);
    player.wait(1s);
    kill(4);
    EXPECT_TRUE(player.shows("0:59"));
    kill(1);
    EXPECT_TRUE(player.shows("1:09"));
}

TEST_F(Modes, ThePauseHoldsTheClockAndLeadsBackToTheMenu) {
    open(button::endless);
    player.wait(1.5s);
    player.tap(button::pause);
    player.wait(90s);
    EXPECT_TRUE(player.shows("0:59"));
    EXPECT_EQ(player.all<Release>().size(), 1U);

    player.press(button::pauseMenu);
    EXPECT_EQ(player.scene(), "index");
    EXPECT_FALSE(player.shows("topbar.png"));
}

TEST_F(Modes, TheChildModeNeverEndsUntilThePlayerLeaves) {
    open(button::child);
    player.wait(1.95s);
    EXPECT_TRUE(player.all<Release>().empty());
    player.wait(0.05s);
    EXPECT_FALSE(player.all<Release>().empty());

    player.wait(90s);
    EXPECT_GT(player.all<Escaped>().size(), 20U);
    EXPECT_TRUE(player.level()->field.gameIsActive());

    player.press(button::pause);
    player.press(button::pauseRetry);
    EXPECT_EQ(player.scene(), "childsmode");
    EXPECT_TRUE(player.level()->swarm.empty());
    player.press(button::pause);
    player.press(button::pauseMenu);
    EXPECT_EQ(player.scene(), "index");
}

TEST(ModeScenes, ShowTheirBarsAndDialogsAndTakeThemAlongWhenLeft) {
    struct Case {
        Point button;
        std::vector<std::string> pictures;
    };
    for (const auto& [modeButton, pictures] :
         {Case{button::endless, {"saloon_1.png", "topbar.png", "toolbar.png", "golden_bug.png"}},
          Case{button::child, {"childsbck.png", "childtopbar.png", "childtoolbar.png"}}}) {
        SCOPED_TRACE(pictures.front());
        MenuPlayer player;
        player.waitForMainMenu();
        player.press(modeButton);
        for (const std::string& picture : pictures) EXPECT_TRUE(player.shows(picture)) << picture;
        player.press(button::pause);
        EXPECT_TRUE(player.shows("pause_dialog.png"));

        player.press(button::pauseMenu);
        EXPECT_EQ(player.scene(), "index");
        EXPECT_FALSE(player.shows("pause_dialog.png"));
        for (const std::string& picture : pictures) EXPECT_FALSE(player.shows(picture)) << picture;
    }
}

}  // namespace
}  // namespace zandor
