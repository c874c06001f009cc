/*
 * Plays the stage slides and the level maps by touch, from the main menu to the start of a level
 * and back again. Saves are put in place first, because the number of locks, the stars and the
 * boss bonus on a map are compared with them. MenuPlayer records the scenes that were entered, and
 * a test that asks about a later part of the way clears the events before it. Opening watches the
 * folder of the saves through inotify, to count how often a file is opened while a map appears.
 */
#include <array>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

using testing::ElementsAre;

// Marks of the first and the second level on a map. The places hold for more than one stage:
// firstSpot is level 1 on the first map and 3-1 on the third.
constexpr Point firstSpot{32, 147};
constexpr Point secondSpot{86, 127};
// Leaves the shop for the level that was chosen on the map.
constexpr Point goButton{263, 19};

/// Every level of `stage` is won, with `stars` stars in all.
void winStage(LevelConfig& saves, int stage, int stars) {
    saves.unlockStage(stage);
    for (int level = firstLevelOf(stage); level <= lastLevelOf(stage); ++level) {
        // Fills the levels in order, up to mostStars each, until the stars run out: 5 stars become
        // 3, 2 and then zeros. The levels left with 0 stars still get a score.
        const int rating = std::min(stars, mostStars);
        saves.updateLevelData({.levelNumber = level, .playerScore = 100, .playerRating = rating});
        stars -= rating;
    }
}

/// Counts how often a file of a folder is opened, from the making of this object on.
class Opening {
public:
    // Watches the whole folder, so the file is named later, in timesOf. IN_NONBLOCK lets the
    // reading there end once no event is left, where it would otherwise wait for the next one.
    explicit Opening(const std::filesystem::path& folder)
        : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Closes too, for two opens in a row would be told as one.
        ::inotify_add_watch(watch_, folder.c_str(), IN_OPEN | IN_CLOSE);
    }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    ~Opening() { ::close(watch_); }

    // Reading takes the events out of the queue, so a second call counts just what was opened
    // since the first.
    [[nodiscard]] int timesOf(std::string_view name) const {
        int times = 0;
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = ::read(watch_, buffer.data(), buffer.size())) > 0;) {
            for (const char* at = buffer.data(); at < buffer.data() + count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);  // NOLINT
                // An event about the folder itself has no name and a len of 0. A name is padded
                // with zeros, so it is compared up to its first zero and not by len.
                if ((event->mask & IN_OPEN) != 0 && event->len > 0 && std::string_view{event->name} == name) {
                    ++times;
                }
                // len includes the padding, which makes this step land on the next event.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return times;
    }

private:
    int watch_;
};

TEST(Selectors, ANewPlayerGetsFromTheLogoToLevelOne) {
    MenuPlayer player;
    player.openStageMap(1);
    // Of the 20 levels the first is open and the boss has a lock picture of its own, which leaves
    // 18.
    EXPECT_EQ(player.drawn("locked.png").size(), 18U);
    EXPECT_TRUE(player.shows("boss1_locked.png"));

    // Level 2 is still locked, so this press must add no scene to the list below.
    player.press(secondSpot);
    player.press(firstSpot);
    // Longer than the opening story, which gives way to the shop after 10.5 seconds.
    player.wait(11s);
    player.press(goButton);
    EXPECT_THAT(player.scenesSeen(),
                ElementsAre("loading", "index", "stageselectloader", "stage1levelselector", "begin_story",
                            "tools_dialog", "level1"));
}

TEST(Selectors, AReturningPlayerGetsToTheGardenAndAllTheWayBack) {
    MenuPlayer player;
    winStage(player.game.levelConfig, 3, 5);
    player.openStageMap(3);
    EXPECT_TRUE(player.shows("5/60"));
    EXPECT_EQ(player.drawn("rating_3.png").size(), 1U);
    EXPECT_EQ(player.drawn("rating_2.png").size(), 1U);

    player.events.clear();
    player.press(firstSpot);
    EXPECT_TRUE(player.shows("3-1"));
    // The same corner leads back from the shop, from the map and from the slides, one scene for
    // each press.
    for (int times = 0; times < 3; ++times) player.press({25, 450});
    EXPECT_THAT(player.scenesSeen(),
                ElementsAre("tools_dialog", "stage3levelselector", "stageselectloader", "index"));
    EXPECT_TRUE(player.platform.audio.isActive(MenuMusicChannel));
}

TEST(StageSelector, ALockedStageIgnoresTaps) {
    MenuPlayer player;
    player.openStageMap(2);
    EXPECT_EQ(player.centreOf("stage_locked.png").x, contentCentre.x);
    EXPECT_EQ(player.scene(), "stageselectloader");
}

TEST(StageSelector, SlidesFollowTheFingerAndSnapWithoutOpeningAStage) {
    MenuPlayer player;
    player.game.levelConfig.unlockStage(3);
    player.waitForMainMenu();
    player.press(button::story);
    const auto xOfStage = [&](int stage) {
        return player.centreOf("stage_" + std::to_string(stage) + "_image_selector.png").x;
    };

    player.touch(TouchPhase::began, contentCentre);
    // The finger goes 20 to the left and 230 down, but the slide follows it sideways alone: 160 -
    // 20 = 140.
    player.touch(TouchPhase::moved, {140, 470});
    EXPECT_EQ(xOfStage(1), 140);
    player.touch(TouchPhase::ended, {140, 470});
    player.wait(0.4s);
    EXPECT_EQ(xOfStage(1), 160) << "a short pull springs back";

    player.swipe(100);
    EXPECT_EQ(xOfStage(1), 160) << "there is nothing before the first";
    player.press({316, 240});
    EXPECT_EQ(xOfStage(2), 160) << "a tap on a neighbour's edge brings it in";
    player.press(player.drawn("btn_slide.png").back().placement.centre);
    EXPECT_EQ(xOfStage(3), 160) << "and so does one on its page mark";
    EXPECT_LE(player.drawn("btn_slide_off.png").back().placement.centre.x, 160);
    player.swipe(-100);
    EXPECT_EQ(xOfStage(3), 160) << "there is nothing after the last";
    EXPECT_EQ(player.scene(), "stageselectloader");
}

TEST(StageSelector, ASlideSpringsBackWhenAnAlertInterruptsItsSwipe) {
    MenuPlayer player;
    player.waitForMainMenu();
    player.press(button::story);
    player.touch(TouchPhase::began, contentCentre);
    player.touch(TouchPhase::moved, {40, 240});
    // The alert opens while the finger is still down, so the touch ends behind it. Without care
    // for that the slide would stay at 160 - 120 = 40.
    player.back();
    player.touch(TouchPhase::ended, {40, 240});
    player.press(player.centreOf("Cancel"));
    EXPECT_EQ(player.centreOf("stage_1_image_selector.png").x, contentCentre.x);
}

TEST(LevelSelector, StarsEarnTheBossBonusAndTheAchievements) {
    struct Case {
        int stars;
        int bonusLifes;
        std::vector<std::string> achievements;
    };
    // 54 and 55 stand on both sides of the limit for the bonus and the first achievement; 60 is
    // every star of the stage and brings the second one.
    for (const Case& each :
         {Case{54, 0, {}}, Case{55, 2, {"1560322"}}, Case{60, 2, {"1560322", "1560392"}}}) {
        SCOPED_TRACE(each.stars);
        MenuPlayer player;
        // Starts from the opposite of what is expected, so the map has to set the number itself:
        // 54 stars must take 2 lives back to 0, and 55 must raise 0 to 2.
        player.game.bonusLifes = 2 - each.bonusLifes;
        winStage(player.game.levelConfig, 2, each.stars);
        player.openStageMap(2);

        EXPECT_EQ(player.game.bonusLifes, each.bonusLifes);
        EXPECT_TRUE(player.shows(each.bonusLifes > 0 ? "bonus_enabled.png" : "bonus_disabled.png"));
        std::vector<std::string> unlocked;
        for (const SocialRequest& request : player.all<SocialRequest>()) {
            if (request.kind == "unlockAchievement") unlocked.push_back(request.id);
        }
        EXPECT_EQ(unlocked, each.achievements);
    }
}

TEST(LevelSelector, ReadsTheLevelsOnceAndShowsThoseAtTheStartOfAnOversizedFile) {
    MenuPlayer player;
    // Levels 1 to 3 are listed, so 4 to 19 show the 16 plain locks counted below. The line breaks
    // after them make the file larger than largestSave.
    player.platform.documents.write("Levels.txt",
                                    "1:14:3\n2:0:0\n3:0:0\n" + std::string(2 * largestSave, '\n'));
    player.waitForMainMenu();
    player.press(button::story);
    // Made just before the map opens, so that earlier readings of the file are not counted.
    Opening opening{player.platform.documents.pathOf("")};
    player.press(contentCentre);

    EXPECT_EQ(opening.timesOf("Levels.txt"), 1);
    EXPECT_EQ(player.drawn("rating_3.png").size(), 1U);
    EXPECT_EQ(player.drawn("locked.png").size(), 16U);
}

TEST(LevelSelector, TheStarTotalAndTheBonusMarkStayByTheirCaptionOnATallScreen) {
    std::vector<std::vector<Point>> fromTheMap;
    for (const Size screen : {Size{640, 960}, Size{640, 1136}}) {
        MenuPlayer player({.device = {.screenPixels = screen}});
        player.openStageMap(1);
        const Point map = player.centreOf("stage_1_levels_selector.png");
        // Distances from the map picture and not places on the screen, since the taller screen may
        // move them all together.
        fromTheMap.push_back({player.centreOf("0/60") - map, player.centreOf("bonus_disabled.png") - map});
    }
    EXPECT_EQ(fromTheMap.at(1), fromTheMap.at(0));
}

TEST(LevelSelector, TheFirstChoiceWinsAndLeavingCancelsIt) {
    MenuPlayer player;
    player.game.levelConfig.saveNewLevel(2);
    player.openStageMap(1);
    player.events.clear();

    // A choice opens its scene after a short delay. Going back within that delay must drop it, so
    // no shop or story appears before the slides in the list below.
    player.tap(firstSpot);
    player.wait(0.2s);
    player.press(player.centreOf("backbtn.png"));
    player.press(contentCentre);

    player.tap(secondSpot);
    player.wait(0.1s);
    // Comes while the choice of level 2 is still waiting, and must not replace it.
    player.press(firstSpot);
    EXPECT_THAT(player.scenesSeen(), ElementsAre("stageselectloader", "stage1levelselector", "tools_dialog"));
    EXPECT_EQ(player.game.currentLevelNumber, 2);
    EXPECT_EQ(player.timesPlayed(Sound::select2), 2);
}

}  // namespace
}  // namespace zandor
