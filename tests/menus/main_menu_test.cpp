/*
 * Runs the game from its loading screen into the main menu and checks the timing, the buttons, the
 * switches and the warnings about saves that fail. Each test drives a MenuPlayer, whose
 * constructor starts a run and whose waitForMainMenu() lasts until the buttons can be tapped. A
 * restart is a second player on the same documents folder. Failures are staged by putting a file
 * where a folder is needed, or a folder where a file is needed, and are then counted through the
 * recorded AlertOpened events.
 */
#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Loading, ShowsTheLogoThenTheSplashAndOpensTheMenuAtThreeSeconds) {
    MenuPlayer player;
    player.wait(1.9s);
    // The back key must neither skip the loading nor ask about quitting; the empty list of alerts
    // at the end covers the second.
    player.back();
    EXPECT_TRUE(player.shows("makerlogo.png"));
    EXPECT_FALSE(player.shows("splashlogo.png"));
    EXPECT_THAT(player.all<SocialRequest>(), ElementsAre(testing::Field(&SocialRequest::kind, "start")));

    // Brings the clock to 2.95 s, the last moment before the menu, so the next 0.05 s pins its
    // opening to three seconds.
    player.wait(1.05s);
    EXPECT_FALSE(player.shows("makerlogo.png"));
    EXPECT_TRUE(player.shows("splashlogo.png"));

    player.wait(0.05s);
    EXPECT_EQ(player.scene(), "index");
    EXPECT_EQ(player.timesPlayed(Sound::menu), 1);
    EXPECT_THAT(player.all<AlertOpened>(), IsEmpty());
}

TEST(MainMenu, ButtonsWaitForTheirSlideInOnTheFirstVisitOnly) {
    MenuPlayer player;
    // This is 0.7 s into the menu. The story button has arrived, while the exit button still waits
    // 170 to the left of its place, outside the screen.
    player.wait(3.7s);
    EXPECT_EQ(player.centreOf("storymode.png").x, 96.5);
    EXPECT_EQ(player.centreOf("exit.png").x, -73.5);

    player.wait(0.5s);
    // At 4.2 s the tap is still ignored and at 4.25 s it counts, which is why waitForMainMenu()
    // waits exactly that long.
    player.tap(button::story);
    EXPECT_EQ(player.scene(), "index");
    player.wait(0.05s);
    player.press(button::story);
    ASSERT_EQ(player.scene(), "stageselectloader");

    // A bare touch and one effect time are used instead of press(), whose longer wait could hide a
    // second slide-in.
    player.touch(TouchPhase::began, player.centreOf("backbtn.png"));
    player.wait(Director::effectTime);
    EXPECT_EQ(player.centreOf("exit.png").x, 96.5);
    player.tap(button::story);
    EXPECT_EQ(player.scene(), "stageselectloader");
    EXPECT_EQ(player.timesPlayed(Sound::menu), 1);
}

TEST(MainMenu, SwitchesActAtOnceAndAreKeptAcrossARestart) {
    // Declared outside the block so that the folder outlives the first player, which is gone
    // before the second one reads the saves.
    const TemporaryFolder documents;
    {
        MenuPlayer player({.documents = documents.path()});
        player.waitForMainMenu();
        player.tap(button::music);
        EXPECT_TRUE(player.shows("music_disabled.png"));
        EXPECT_FALSE(player.platform.audio.isActive(MenuMusicChannel));
        player.tap(button::effects);
    }

    MenuPlayer player({.documents = documents.path()});
    player.waitForMainMenu();
    EXPECT_TRUE(player.shows("music_disabled.png"));
    EXPECT_TRUE(player.shows("effects_disabled.png"));
    // The effects are off from the start of this run, so not even the menu's opening sound may be
    // played.
    EXPECT_THAT(player.all<SoundPlayed>(), IsEmpty());

    player.tap(button::music);
    EXPECT_TRUE(player.platform.audio.isActive(MenuMusicChannel));
    EXPECT_EQ(player.platform.documents.read("Settings.txt"), "0\n1\n");
}

TEST(MainMenu, AFolderThatCannotHoldSavesIsToldOnceAndTheGamePlaysAsOnAFirstStart) {
    const TemporaryFolder scratch;
    // A plain file in the middle of the path makes it impossible to create the saves folder below
    // it.
    Folder{scratch.path()}.write("file", "");
    const std::filesystem::path documents = scratch.path() / "file" / "saves";
    MenuPlayer player({.documents = documents});
    // The alert is already there when the constructor returns, before any time has passed.
    ASSERT_THAT(player.all<AlertOpened>(),
                ElementsAre(testing::Field(&AlertOpened::text, testing::HasSubstr(documents.string()))));
    player.tap(player.centreOf("OK"));

    player.waitForMainMenu();
    EXPECT_TRUE(player.shows("music_enabled.png"));
    EXPECT_TRUE(player.shows("effects_enabled.png"));
    EXPECT_TRUE(player.platform.audio.isActive(MenuMusicChannel));
    // This tries to save again and fails again, but the player has been told and the count stays
    // at one.
    player.tap(button::music);
    EXPECT_EQ(player.all<AlertOpened>().size(), 1U);
    player.openStageMap(1);
    EXPECT_EQ(player.drawn("locked.png").size(), 18U);
}

TEST(MainMenu, AFolderInTheHomeIsToldFromATildeAndInFullOnStandardError) {
    const TemporaryFolder home;
    Folder{home.path()}.write("file", "");
    const std::filesystem::path documents = home.path() / "file" / "saves";
    // Has to come before the player is built, since the message is written during construction.
    testing::internal::CaptureStderr();
    MenuPlayer player({.documents = documents, .home = home.path()});
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(documents.string() + ": "));
    // The alert shortens the home folder to a tilde, while standard error keeps the full path for
    // whoever has to find it.
    EXPECT_THAT(
        player.all<AlertOpened>(),
        ElementsAre(testing::Field(
            &AlertOpened::text, "The game cannot save in ~/file/saves, so your progress will not be kept.")));
}

TEST(MainMenu, ASaveThatFailsLaterIsToldOnce) {
    MenuPlayer player;
    player.waitForMainMenu();
    const std::filesystem::path documents = player.platform.documents.path();
    // The run began with a working folder. Putting a file of the same name in its place makes
    // every later write fail, and the two taps below cause two of them.
    std::filesystem::remove_all(documents);
    Folder{documents.parent_path()}.write(documents.filename().string(), "");

    player.tap(button::music);
    player.tap(button::effects);
    EXPECT_THAT(player.all<AlertOpened>(),
                ElementsAre(testing::Field(&AlertOpened::text, testing::HasSubstr(documents.string()))));
}

TEST(MainMenu, EverySaveThatCannotBeWrittenIsNamedAtStartAndTheAlertSaysWhatIsLost) {
    for (const auto& [save, lost] : {std::pair{"Levels.txt", "so your progress will not be kept."},
                                     {"Social.txt", "the leaderboards and achievements in "}}) {
        const TemporaryFolder documents;
        // A folder with the save's name blocks that one file and leaves the rest of the documents
        // folder usable.
        std::filesystem::create_directory(documents.path() / save);
        testing::internal::CaptureStderr();
        MenuPlayer player({.documents = documents.path()});
        player.waitForMainMenu();
        // Also ends the capture, which must happen before the next pass starts another, as only
        // one can be active at a time.
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::HasSubstr("cannot write " + (documents.path() / save).string() + ": Is a directory\n"));
        EXPECT_THAT(player.all<AlertOpened>(),
                    ElementsAre(testing::Field(&AlertOpened::text, testing::HasSubstr(lost))))
            << save;
    }
}

TEST(MainMenu, ARecordThatFailsLaterIsToldOnceAndTheProgressStillIs) {
    MenuPlayer player;
    player.waitForMainMenu();
    const Folder& documents = player.platform.documents;
    documents.remove("Social.txt");
    std::filesystem::create_directory(documents.pathOf("Social.txt"));

    player.game.levelConfig.updateEndlessHighScore(40);
    player.game.socialService.postEndlessHeroes();
    player.game.socialService.unlockLevelAchievement(5);
    // Matches an alert that names both the documents folder and the given loss, so the two kinds
    // of warning cannot be mistaken for each other.
    const auto saying = [&](const std::string& lost) {
        return testing::Field(
            &AlertOpened::text,
            testing::AllOf(testing::HasSubstr(documents.path().string()), testing::HasSubstr(lost)));
    };
    EXPECT_THAT(player.all<AlertOpened>(), ElementsAre(saying("so they will not be kept.")));
    // The failed writes must not leave anything behind inside the folder that blocks them.
    EXPECT_TRUE(is_empty(documents.pathOf("Social.txt")));
    player.tap(player.centreOf("OK"));

    documents.remove("Levels.txt");
    std::filesystem::create_directory(documents.pathOf("Levels.txt"));
    player.game.levelConfig.saveNewLevel(2);
    player.game.levelConfig.saveNewLevel(3);
    player.game.socialService.postEndlessHeroes();
    // Progress and social records are each told once. Two more failed level saves add a single
    // alert, and the repeated post adds none.
    EXPECT_THAT(player.all<AlertOpened>(), ElementsAre(saying("so they will not be kept."),
                                                       saying("so your progress will not be kept.")));
}

TEST(MainMenu, QuitsOnlyWhenThePlayerConfirms) {
    MenuPlayer player;
    player.waitForMainMenu();
    player.tap(button::exit);
    player.tap(player.centreOf("Cancel"));
    EXPECT_THAT(player.all<Quit>(), IsEmpty());

    // Another point of the same button, well to the left of the one tapped before, so its whole
    // width is shown to react.
    player.tap({40, 390});
    player.tap(player.centreOf("OK"));
    EXPECT_EQ(player.all<Quit>().size(), 1U);
}

TEST(MainMenu, TheStripOpensTheLinksThatAreSetAndDimsTheOthers) {
    MenuPlayer player({.settings = Settings{.socialNetworkLink = "https://example.org/page",
                                            .microBloggingLink = "ftp://example.org/news",
                                            .videoLink = "https://example.org/film"}});
    player.waitForMainMenu();
    // The strip's points from left to right, without the dashboard at 255. The update link is not
    // set and the news link is not a web address, so only two of the four taps open anything.
    for (const double x : {140, 180, 217, 293}) player.tap({x, 417});
    EXPECT_THAT(player.linksOpened(), ElementsAre("https://example.org/page", "https://example.org/film"));

    // A link that cannot be opened is drawn at 0.35, so the player sees beforehand which taps
    // would do nothing.
    for (const auto& [button, alpha] :
         {std::pair{"update", 0.35}, {"friends", 1.0}, {"news", 0.35}, {"scores", 1.0}, {"video", 1.0}}) {
        const std::string picture = std::string{"link_"} + button + ".png";
        EXPECT_EQ(player.drawn(picture).at(0).placement.alpha, alpha) << button;
    }
}

}  // namespace
}  // namespace zandor
