/*
 * Runs the opening and the closing story on simulated time and checks where their text stands,
 * what they play and which scene comes next. openStory brings a player to the first moment of a
 * story, and the waits of each test are counted from there. The opening lasts 10.5 seconds and the
 * ending 41.5, so the last waits stop 0.05 seconds short and then step over the end.
 */
#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

// The switches are saved before the menu starts, and the events are cleared after it, so that
// sounds of the menu are not taken for those of the story.
void openStory(MenuPlayer& player, const std::string& scene, GameSettings switches) {
    player.game.levelConfig.updateGameSettings(switches);
    player.waitForMainMenu();
    player.events.clear();
    player.game.currentLevelNumber = 1;
    player.game.changeScene(scene);
    player.platform.settle();
}

// A placement holds the centre, so half of the height is taken off. at(0) throws when the picture
// is not drawn.
double topOf(MenuPlayer& player, const std::string& picture) {
    const Placement placement = player.drawn(picture).at(0).placement;
    return placement.centre.y - placement.size.height / 2;
}

TEST(Stories, TheIntroScrollsInSilenceWithoutMusicAndLeadsToTheShop) {
    MenuPlayer player({.device = {.screenPixels = {640, 1280}}});
    openStory(player, "begin_story", {.effects = true, .music = false});
    player.wait(3s);
    EXPECT_DOUBLE_EQ(topOf(player, "begin_story_line.png"), -26.5);
    player.wait(4.5s);
    EXPECT_DOUBLE_EQ(topOf(player, "begin_story_line.png"), -381.5);

    // A tap must not shorten the story: 3 + 4.5 + 2.95 + 0.05 is still the full 10.5 seconds.
    player.tap(contentCentre);
    player.wait(2.95s);
    EXPECT_EQ(player.scene(), "begin_story");
    player.wait(0.05s);
    EXPECT_EQ(player.scene(), "tools_dialog");
    EXPECT_EQ(player.game.currentGameStage, GameStage::inToolsDialog);
    // Effects are on here, so the silence shows that the sounds of the story obey the music
    // switch.
    EXPECT_THAT(player.all<SoundPlayed>(), testing::IsEmpty());
}

TEST(Stories, TheEndingScrollsInTwoLegsToItsMusicAndLeadsToTheMenu) {
    MenuPlayer player;
    openStory(player, "end_story", {.effects = false, .music = true});
    player.wait(2s);
    EXPECT_DOUBLE_EQ(topOf(player, "end_story_line.png"), 480);
    EXPECT_EQ(player.timesPlayed(Sound::endGame), 1);
    EXPECT_FALSE(player.platform.audio.isActive(MenuMusicChannel));
    player.wait(26s);
    EXPECT_DOUBLE_EQ(topOf(player, "end_story_line.png"), -430);
    // The second sound belongs to the second leg: it is missing after 28 seconds and there after
    // 34.5. It plays although effects are off.
    EXPECT_EQ(player.timesPlayed(Sound::horror), 0);
    player.wait(6.5s);
    EXPECT_DOUBLE_EQ(topOf(player, "end_story_line.png"), -1250);
    EXPECT_EQ(player.timesPlayed(Sound::horror), 1);

    player.wait(6.95s);
    EXPECT_EQ(player.scene(), "end_story");
    player.wait(0.05s);
    EXPECT_EQ(player.scene(), "index");
}

TEST(Stories, MusicPausesWhileTheApplicationIsSuspended) {
    MenuPlayer player;
    openStory(player, "begin_story", {.music = true});
    const Channel channel = player.all<SoundPlayed>().at(0).channel;
    // Suspended at the very start and again after a second, since the channel is paused only once
    // it has joined the others.
    player.platform.applicationEvent(ApplicationEvent::applicationSuspend);
    EXPECT_FALSE(player.platform.audio.isPaused(channel)) << "it joins the paused ones at a quarter second";
    player.platform.applicationEvent(ApplicationEvent::applicationResume);
    player.wait(1s);

    player.platform.applicationEvent(ApplicationEvent::applicationSuspend);
    EXPECT_TRUE(player.platform.audio.isPaused(channel));
    player.platform.applicationEvent(ApplicationEvent::applicationResume);
    EXPECT_FALSE(player.platform.audio.isPaused(channel));
}

TEST(Stories, TheBackKeyAsksToQuitAndCancelLetsTheStoryRunOn) {
    struct Case {
        const char* scene;
        Duration length;
        const char* next;
    };
    for (const auto& [scene, length, next] :
         {Case{"begin_story", 10.5s, "tools_dialog"}, Case{"end_story", 41.5s, "index"}}) {
        SCOPED_TRACE(scene);
        MenuPlayer player;
        openStory(player, scene, {.music = true});
        player.wait(1s);
        player.back();
        EXPECT_TRUE(player.shows("Are you sure you want to quit ?"));
        player.tap(player.centreOf("Cancel"));
        EXPECT_FALSE(player.platform.alerts.isOpen());

        // 1 + 9.45 + 0.05 gives the 10.5 seconds of the opening, so the alert must neither hold
        // the story up nor start it again.
        player.wait(length - 1.05s);
        EXPECT_EQ(player.scene(), scene);
        player.wait(0.05s);
        EXPECT_EQ(player.scene(), next);
        EXPECT_THAT(player.all<Quit>(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace zandor
