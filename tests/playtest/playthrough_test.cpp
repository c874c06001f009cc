/*
 * Plays the game by touch in one long run: the story from the first level to the last, then the
 * endless mode, then the child mode. Each part starts from the menus as the part before left them,
 * so their order matters. On the way the scores are noted, and at the end they are compared with
 * the saves, as are the unlocked achievements with the stars.
 */
#include <iostream>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "drive/bot/bot.h"
#include "playtest/story_player.h"

namespace zandor {
namespace {

constexpr double fastestFingers = 30;

class Playthrough : public testing::Test {
protected:
    void playStory() {
        const Bot bot{player, fastestFingers, album};
        for (int level = 1; level <= lastLevel; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            if (levelWithinStage(level) == 1) player.enterStage(stageOf(level));
            // Before the win nothing is stored for the next level, and the unlocked stages reach
            // just as far as this one.
            ASSERT_FALSE(saves.readLevels().getLevelData(level + 1));
            ASSERT_EQ(saves.getUnlockedStages(), stageOf(level));

            const std::optional<int> score = player.win(level);
            ASSERT_TRUE(score) << "in " << player.scene();
            scores[level] = *score;
            // The last win leads to the ending, so there is no next level to go on to.
            if (level == lastLevel) break;
            player.goOnFrom(level);
            // After a boss goOnFrom stops at the map, but enterStage, which comes next, starts
            // from the main menu.
            if (isBossLevel(level)) player.returnToMainMenu();
        }
        ASSERT_EQ(player.scene(), "end_story");

        // Where the last stage's stars are counted.
        player.openMap(stageCount);
        player.returnToMainMenu();
    }

    void playEndlessMode() {
        player.press(button::endless);
        {
            // A bot that keeps up with the last rank could earn time for ever, so it stops after a while
            // and leaves the clock to run out.
            const Bot bot{player, 3, album};
            player.waitUntil([this] { return !player.levelIsRunning(); }, 5min);
        }
        ASSERT_TRUE(player.waitForOutcome());
        ASSERT_TRUE(player.shows("timeout.png"));
        // Read before the menu button is pressed, while the level is still there to ask.
        endlessScore = player.level()->field.score.getPlayerScore();
        EXPECT_GT(endlessScore, 50);
        player.press(button::menu);
    }

    void playChildMode() {
        const Bot bot{player, 2, album};
        player.waitForMainMenu();
        player.press(button::child);
        ASSERT_EQ(player.scene(), "childsmode");
        player.wait(1min);
        EXPECT_GT(player.level()->field.score.getPlayerScore(), 15);
        player.press(button::pause);
        player.press(button::pauseMenu);
        EXPECT_EQ(player.scene(), "index");
    }

    void checkSaves() const {
        std::map<int, int> saved;
        for (const auto& [level, score, stars] : saves.readLevels().getUnlockedLevels(1, lastLevel + 1)) {
            // emplace gives false for a level that is listed twice, which a plain assignment would
            // hide.
            EXPECT_TRUE(saved.emplace(level, score).second) << level;
            EXPECT_THAT(stars, testing::AnyOf(1, 2, 3)) << level;
        }
        EXPECT_EQ(saved, scores);
        EXPECT_EQ(saves.getUnlockedStages(), stageCount);
        EXPECT_EQ(saves.getEndlessHighScore(), endlessScore);
    }

    void checkAchievements() const {
        std::set<std::string> earned{"1560232", "1560242", "1560252", "1560272", "1560292", "1560302",
                                     "1560372", "1560402", "1560412", "1560422", "1560442"};
        // Both lists hold one achievement per stage, in the order of the stages, so stage 1 is at
        // index 0.
        const std::vector<std::string> soulOfLife{"1560262", "1560322", "1560432"};
        const std::vector<std::string> masterOfStage{"1560282", "1560392", "1560452"};
        for (int stage = 1; stage <= stageCount; ++stage) {
            const int stars =
                saves.readLevels().isPlayerGotBonus(firstLevelOf(stage), lastLevelOf(stage), 0).sumOfStars;
            // A stage with 57 stars earns the first kind alone; one with 60 passes both tests and
            // earns both.
            if (stars >= 55) earned.insert(soulOfLife.at(static_cast<std::size_t>(stage - 1)));
            if (stars == 60) earned.insert(masterOfStage.at(static_cast<std::size_t>(stage - 1)));
        }

        std::set<std::string> unlocked;
        for (const SocialRequest& request : player.all<SocialRequest>()) {
            if (request.kind == "unlockAchievement") unlocked.insert(request.id);
        }
        // Comparing whole sets makes an achievement that was unlocked without being earned fail
        // just like a missing one.
        EXPECT_EQ(unlocked, earned);
        const std::string kept = player.platform.documents.read("Social.txt").value_or("");
        for (const std::string& id : earned) EXPECT_THAT(kept, testing::HasSubstr(id + " 1\n"));
    }

    StoryPlayer player;
    // Refers into the player's game, so it has to be declared after the player.
    const LevelConfig& saves = player.game.levelConfig;
    Album album;
    std::map<int, int> scores;
    int endlessScore = 0;
};

TEST_F(Playthrough, FromTheLogoThroughEveryLevelToTheEndingAndBothModes) {
    // A failed ASSERT leaves just the method it stands in; without this wrapper the next part
    // would start from a wrong scene.
    ASSERT_NO_FATAL_FAILURE(playStory());
    ASSERT_NO_FATAL_FAILURE(playEndlessMode());
    ASSERT_NO_FATAL_FAILURE(playChildMode());
    checkSaves();
    checkAchievements();
    std::cout << "Played " << player.platform.clock.now() / 1s << " s and lost " << player.defeats
              << " times.\n";
}

}  // namespace
}  // namespace zandor
