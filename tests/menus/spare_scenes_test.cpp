/*
 * Covers the reloader, which opens the scene named in loadlast.txt after two seconds, and the
 * profiler, which sums up frame rates and memory over the last minute. Both run on simulated time,
 * so the tests can check the moment just before a change.
 */
#include <gmock/gmock.h>

#include "menus/menu_player.h"
#include "menus/spare/profiler.h"

namespace zandor {
namespace {

TEST(Reloader, OpensOnlyASceneThatExistsAndRemembersIt) {
    MenuPlayer player;
    player.waitForMainMenu();
    const auto sceneAfterReload = [&] {
        player.game.changeScene("reloader");
        player.wait(1.95s);
        EXPECT_TRUE(player.shows("loading.png"));
        player.wait(0.05s);
        return player.scene();
    };

    EXPECT_EQ(sceneAfterReload(), "reloader");
    // No scene has this name, so the reloader stays where it is, as it does without a file.
    player.platform.documents.write("loadlast.txt", "attic");
    EXPECT_EQ(sceneAfterReload(), "reloader");
    player.platform.documents.write("loadlast.txt", "menu\n");
    EXPECT_EQ(sceneAfterReload(), "menu");
    EXPECT_EQ(player.centreOf("exit.png"), (Point{160, 380}));
    EXPECT_EQ(player.centreOf("social.png"), (Point{280, 449}));
    // With the file gone, the scene has to come from what the reloader remembered.
    player.platform.documents.remove("loadlast.txt");
    EXPECT_EQ(sceneAfterReload(), "menu");
}

TEST(Reloader, SurvivesAShopOrAModeThatNoMenuHasPrepared) {
    for (const std::string scene : {"tools_dialog", "scoringmode", "childsmode"}) {
        MenuPlayer player;
        player.platform.documents.write("loadlast.txt", scene);
        player.game.changeScene("reloader");
        player.wait(5s);
        EXPECT_EQ(player.scene(), scene);
    }
}

TEST(Profiler, CountsDrawnFramesAndForgetsSamplesAfterAMinute) {
    HeadlessGame game;
    Duration now = 5s;
    Profiler profiler(game.platform.overlay, now);
    // Moves the clock on before each frame, so 10 frames of 100 ms make one second at 10 frames a
    // second.
    const auto draw = [&](int frames, Duration each, std::size_t kilobytes) {
        for (int i = 0; i < frames; ++i) profiler.frameDrawn(now += each, kilobytes * 1024);
    };

    draw(10, 100ms, 900);
    // 59 seconds at 50 frames. With the first second that is 2960 frames in 60 seconds, an average
    // of 49.
    draw(59 * 50, 20ms, 300);
    for (const char* label :
         {"10 Fps", "50 Fps", "300 Kb", "900 Kb", "Avg Fps 49  |  Mem 300 Kb  |  Fps 50"}) {
        EXPECT_TRUE(game.shows(label)) << label;
    }

    // One more second pushes the slow one out of the minute, so the lowest and the highest value
    // are now the same and each label appears twice.
    draw(50, 20ms, 300);
    EXPECT_EQ(game.drawn("50 Fps").size(), 2U);
    EXPECT_EQ(game.drawn("300 Kb").size(), 2U);
}

}  // namespace
}  // namespace zandor
