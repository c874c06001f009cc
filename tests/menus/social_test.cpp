/*
 * Follows scores and achievements from the calls on SocialService to the requests sent, the lines
 * kept in Social.txt and the rows of the dashboard. The saved levels give the sums that are
 * posted, and the dashboard shows the best scores from the file and the current run together.
 * Where a test needs records of an earlier run, it writes them or plays them before it makes the
 * game that shows them. Damaged, overflowing and oversized files get tests of their own, because
 * the file outlives the run that wrote it.
 */
#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

using testing::Not;

TEST(SocialService, PostsTheSavedSumsAndSendsAnAchievementEachTime) {
    HeadlessGame headless;
    LevelConfig& saves = headless.game.levelConfig;
    saves.updateLevelData({.levelNumber = 20, .playerScore = 7});
    saves.updateLevelData({.levelNumber = 21, .playerScore = 30});
    saves.updateLevelData({.levelNumber = 40, .playerScore = 500});
    saves.updateEndlessHighScore(90);

    SocialService& service = headless.game.socialService;
    // Stage 2 covers levels 21 to 40, so its sum is 30 + 500 = 530. The story adds the 7 of level
    // 20, which belongs to stage 1, and that total of 537 is what the call returns.
    EXPECT_EQ(service.postStageAndStoryHeroes(2), 537);
    EXPECT_EQ(service.postEndlessHeroes(), 90);
    // Level 39 brings nothing, while 40 sends its request at each call, even when it was sent
    // before.
    for (const int level : {39, 40, 40}) service.unlockLevelAchievement(level);

    const auto posted = [](const char* id, int score) {
        return testing::FieldsAre("setHighScore", id, score);
    };
    // An achievement has no score, so the last field of its request must be empty.
    const auto hero = testing::FieldsAre("unlockAchievement", "1560372", std::nullopt);
    EXPECT_THAT(headless.all<SocialRequest>(),
                testing::ElementsAre(posted("1098567", 530), posted("1098587", 537), posted("1094137", 90),
                                     hero, hero));
}

TEST(SocialService, StartsWithTheGameAloneAndNeverGivesAwayTheKeyOrTheSecret) {
    MenuPlayer player;
    player.waitForMainMenu();
    SocialService& service = player.game.socialService;
    // The posting, the achievement and the open dashboard come first, to leave requests, texts and
    // files for the checks below to search.
    service.postStageAndStoryHeroes(1);
    service.unlockLevelAchievement(5);
    player.tap(button::dashboard);
    EXPECT_THAT(player.all<SocialRequest>(),
                testing::Contains(testing::FieldsAre("start", "841686", std::nullopt)));

    const Settings& settings = player.game.settings;
    // Matches a text that holds either of the two anywhere within it, so Not(secret) demands that
    // both are absent.
    const auto secret =
        testing::AnyOf(testing::HasSubstr(settings.productKey), testing::HasSubstr(settings.productSecret));
    for (const SocialRequest& request : player.all<SocialRequest>()) EXPECT_THAT(request.id, Not(secret));
    for (const DrawnObject& object : player.screen()) EXPECT_THAT(object.text, Not(secret));
    const Folder& documents = player.platform.documents;
    for (const auto& file : std::filesystem::directory_iterator{documents.pathOf("")}) {
        const std::string name = file.path().filename().string();
        EXPECT_THAT(documents.read(name).value_or(""), Not(secret)) << name;
    }
}

TEST(Dashboard, ShowsTheBestScoresAndTheAchievementsOfEarlierRuns) {
    // Declared before both games, so it is destroyed after them and the second still finds what
    // the first wrote.
    const TemporaryFolder documents;
    // The best score of the first stage is 777 here, and the 50 posted below must not lower it.
    // The damaged line in front must not hide it either.
    Folder{documents.path()}.write("Social.txt", "damaged line\n1098557 777\n");
    {
        HeadlessGame earlier({.documents = documents.path()});
        earlier.game.levelConfig.updateLevelData({.levelNumber = 1, .playerScore = 50});
        earlier.game.levelConfig.updateLevelData({.levelNumber = 23, .playerScore = 120});
        SocialService& service = earlier.game.socialService;
        service.postStageAndStoryHeroes(1);
        service.postStageAndStoryHeroes(2);
        // Level 6 has no achievement and 5 is given twice, so 5 and 60 make the 2 that the
        // dashboard counts.
        for (const int level : {5, 5, 6, 60}) service.unlockLevelAchievement(level);
    }

    MenuPlayer player({.documents = documents.path()});
    player.waitForMainMenu();
    player.tap(button::dashboard);
    EXPECT_EQ(player.drawn("trophy.png").size(), 4U);
    // The story shows 50 + 120 = 170, the sum of the saved levels; the 777 from the file does not
    // enter it.
    for (const auto& [title, score] : {std::pair{"Living Room Heroes", "777"},
                                       {"Kitchen Heroes", "120"},
                                       {"Garden Heroes", "0"},
                                       {"Story Heroes", "170"}}) {
        // A score belongs to a title when both stand at the same height, so a right number on the
        // wrong row fails.
        EXPECT_NEAR(player.centreOf(score).y, player.centreOf(title).y, 1) << title;
    }

    player.tap(player.centreOf("Achievements"));
    EXPECT_TRUE(player.shows("2 of 17 won"));
    // A page holds six achievements, so two swipes reach the third one, where the last medal won
    // stands beside its title.
    player.swipe(-60);
    player.swipe(-60);
    const Point medal = player.drawn("medal_won.png").back().placement.centre;
    EXPECT_EQ(medal.x, 36);
    EXPECT_NEAR(medal.y, player.centreOf("Legend").y, 10);
}

TEST(Dashboard, KeepsTheRecordsItCannotReadButNeitherCountsNorShowsThem) {
    // Four lines are good: 1999999999, 2147483647, which is the largest 32-bit int, and the
    // achievement with a 1 make three, and nothing else may count. 2147483648 is one too many, -40
    // is negative, 12abc has letters after its digits, and an achievement with -1 or 2 is not won.
    const std::string damaged =
        "1098557 -40\n"
        "1098557 1999999999\n"
        "1098567 99999999999999999\n"
        "1098567 2147483648\n"
        "1098577 12abc\n"
        "1098587 2147483647\n"
        "1560232 -1\n"
        "1560242 2\n"
        "1560252 1\n"
        "damaged line\n";
    const TemporaryFolder documents;
    Folder{documents.path()}.write("Social.txt", damaged);
    MenuPlayer player({.documents = documents.path()});
    player.waitForMainMenu();

    // Opens the dashboard, compares the score on the row of each title, and leaves the page of
    // achievements open for the check that follows the call. The dashboard must be closed before
    // the next call, since its button has to be reached again.
    const auto expectBoards = [&player](const std::vector<std::pair<std::string, std::string>>& boards) {
        player.tap(button::dashboard);
        for (const auto& [title, score] : boards) {
            const Placement label = player.drawn(title).at(0).placement;
            // Kept in a variable because onRow points into it and is compared with its end.
            const std::vector<DrawnObject> shown = player.screen();
            const auto onRow = std::ranges::find_if(shown, [&](const DrawnObject& object) {
                return !object.text.empty() && object.text != title &&
                       std::abs(object.placement.centre.y - label.centre.y) < 1;
            });
            // Leaves the lambda when the row has no other text, before onRow is used below; the
            // test itself goes on.
            ASSERT_NE(onRow, shown.end()) << title;
            EXPECT_EQ(onRow->text, score) << title;
            const auto left = [](const Placement& shown) { return shown.centre.x - shown.size.width / 2; };
            // The score must begin to the right of where the title ends, which a number of ten
            // digits could break.
            EXPECT_GT(left(onRow->placement), left(label) + label.size.width) << title;
        }
        player.tap(player.centreOf("Achievements"));
    };
    expectBoards({{"Living Room Heroes", "1999999999"},
                  {"Kitchen Heroes", "0"},
                  {"Garden Heroes", "0"},
                  {"Story Heroes", "2147483647"}});
    EXPECT_TRUE(player.shows("1 of 17 won"));
    player.back();

    player.game.levelConfig.updateLevelData({.levelNumber = 21, .playerScore = 120});
    player.game.socialService.postStageAndStoryHeroes(2);
    for (const int level : {5, 12}) player.game.socialService.unlockLevelAchievement(level);
    // The old lines stay as they were, and the new records follow in the order in which they were
    // won. The story gets no new line, as its sum of 120 is below the 2147483647 already there.
    EXPECT_EQ(player.platform.documents.read("Social.txt"), damaged + "1098567 120\n1560232 1\n1560242 1\n");
    expectBoards({{"Kitchen Heroes", "120"}, {"Story Heroes", "2147483647"}});
    EXPECT_TRUE(player.shows("3 of 17 won"));
}

TEST(Dashboard, OfAFileFarLargerThanAnySaveReadsAndKeepsOnlyTheRecordsAtItsStart) {
    const TemporaryFolder documents;
    const Folder saved{documents.path()};
    saved.write("Social.txt",
                "1098567 120\ndamaged line\n" + std::string(2 * largestSave, '\n') + "1098557 777\n");
    MenuPlayer player({.documents = documents.path()});
    player.waitForMainMenu();

    player.game.socialService.unlockLevelAchievement(5);
    // Here the file is written anew from the records that were read, so the damaged line and the
    // long tail are gone.
    EXPECT_EQ(saved.read("Social.txt"), "1098567 120\n1560232 1\n");
    player.tap(button::dashboard);
    EXPECT_NEAR(player.centreOf("120").y, player.centreOf("Kitchen Heroes").y, 1);
    EXPECT_FALSE(player.shows("777"));
    player.tap(player.centreOf("Achievements"));
    EXPECT_TRUE(player.shows("1 of 17 won"));
}

TEST(Dashboard, ShowsOnePageOfAchievementsAtATimeAndNothingOfTheNext) {
    MenuPlayer player;
    player.waitForMainMenu();
    player.tap(button::dashboard);
    player.tap(player.centreOf("Achievements"));
    // 6 + 6 + 5 makes the 17 achievements.
    for (const int rowsOfThePage : {6, 6, 5}) {
        SCOPED_TRACE(rowsOfThePage);
        int inView = 0;
        for (const DrawnObject& row : player.drawn("dashboard_row.png")) {
            const Placement& at = row.placement;
            if (at.centre.x == contentCentre.x) {
                ++inView;
            } else {
                // A row outside the current page must lie wholly beyond the left or the right
                // edge; a centre outside is not enough, for half of the row could still show.
                EXPECT_TRUE(at.centre.x + at.size.width / 2 <= 0 ||
                            at.centre.x - at.size.width / 2 >= contentSize.width)
                    << at.centre.x;
            }
        }
        EXPECT_EQ(inView, rowsOfThePage);
        player.swipe(-60);
    }
}

TEST(Dashboard, CoversTheMenuUntilItsButtonOrTheBackKeyClosesIt) {
    MenuPlayer player;
    player.waitForMainMenu();
    player.tap(button::dashboard);
    // The button lies under the open dashboard, so the tap must not get through to it.
    player.tap(button::story);
    EXPECT_EQ(player.scene(), "index");
    player.tap(player.centreOf("dashboard_close.png"));
    EXPECT_FALSE(player.shows("dashboard_header.png"));

    player.tap(button::dashboard);
    EXPECT_TRUE(player.shows("dashboard_header.png"));
    player.back();
    EXPECT_FALSE(player.shows("dashboard_header.png"));
    // The back key is used up by the dashboard, so it must not ask to quit as well.
    EXPECT_FALSE(player.platform.alerts.isOpen());
    player.tap(button::story);
    EXPECT_EQ(player.scene(), "stageselectloader");
}

}  // namespace
}  // namespace zandor
