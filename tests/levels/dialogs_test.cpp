/*
 * Checks when a level's pause, lose and win dialogs open, where their buttons lead and what is
 * saved on the way. The tests open an empty level through the fixture's HeadlessGame, so the only
 * bugs on the field are those they spawn. They act by taps, the back key or application events,
 * let time pass with wait(), and then read the scene, the drawn pictures, the recorded events and
 * the save files.
 */
#include <gmock/gmock.h>

#include "drive/headless_game.h"

namespace zandor {
namespace {

using testing::ElementsAre;

constexpr Point pauseButton{298, 16};
constexpr Point resumeButton{142, 421};
constexpr Point musicToggle{260, 393};
constexpr Point nextButton{158, 278};

class Dialogs : public testing::Test {
protected:
    /// Wins an empty copy of that level with one kill.
    void win(int number) {
        game.openEmptyLevel({}, number).winCheck.startCheckingIfWon(1s);
        // Drops what opening the level and earlier wins recorded, so that socialIds() afterwards
        // lists the requests of this win alone.
        game.events.clear();
        game.tap(game.spawn(lBugT1, {160, 400})->position);
        game.wait(1s);
    }

    void loseAllLives() {
        // Six are more than enough: the fourth escape ends the game, and the last two no longer
        // count.
        for (int bug = 0; bug < 6; ++bug) game.spawn(lBugT1, {160, 465}, 100ms);
        game.wait(1s);
    }

    [[nodiscard]] bool running() const { return game.level()->field.gameIsActive(); }
    [[nodiscard]] std::string saved(const char* file) const {
        return game.platform.documents.read(file).value();
    }

    [[nodiscard]] std::vector<std::string> socialIds() const {
        std::vector<std::string> ids;
        for (const SocialRequest& request : game.all<SocialRequest>()) ids.push_back(request.id);
        return ids;
    }

    HeadlessGame game;
};

// All four openers run in one level, so each pass also proves that the resume before it left the
// level fit to be paused again.
TEST_F(Dialogs, ThePauseOpensOnceFromAnySourceAndResumesOnlyAfterItsSlides) {
    const auto openers = std::to_array<std::function<void()>>({
        [&] { game.tap(pauseButton); },
        [&] { game.back(); },
        [&] { game.platform.applicationEvent(ApplicationEvent::applicationSuspend); },
        [&] { game.platform.applicationEvent(ApplicationEvent::applicationExit); },
    });
    game.openEmptyLevel({}, 27);
    for (const auto& open : openers) {
        open();
        open();
        game.platform.applicationEvent(ApplicationEvent::applicationResume);
        // Comes while the dialog is still sliding in and must be ignored; the level is still
        // paused a second later.
        game.tap(resumeButton);
        game.wait(1s);
        EXPECT_FALSE(running());
        EXPECT_EQ(game.drawn("pause_dialog.png").size(), 1U);
        // Level 27 is the seventh of the second stage, at twenty levels a stage.
        EXPECT_TRUE(game.shows("2-7") && game.shows("High Score : 0"));

        game.tap(resumeButton);
        // The slide away takes 200 ms: at 150 ms the level still stands, and 50 ms later it runs.
        game.wait(150ms);
        EXPECT_FALSE(running());
        game.wait(50ms);
        EXPECT_TRUE(running());
        EXPECT_FALSE(game.shows("pause_dialog.png"));
    }
}

TEST_F(Dialogs, NoButtonWorksWhileThePauseSlidesAway) {
    // The pause's menu, retry and resume buttons. The first two would change the scene, and a
    // second resume must not delay the first, which is still due 200 ms after its tap.
    for (const Point button : {Point{50, 421}, Point{96, 421}, resumeButton}) {
        game.openEmptyLevel({}, 27);
        const std::string level = game.scene();
        game.back();
        game.wait(500ms);
        game.tap(resumeButton);
        game.wait(50ms);
        game.tap(button);
        EXPECT_EQ(game.scene(), level);
        game.wait(150ms);
        EXPECT_TRUE(running());
        EXPECT_FALSE(game.shows("pause_dialog.png"));
    }
}

TEST_F(Dialogs, MusicSwitchedBackOnInThePauseStartsWithTheResume) {
    game.openEmptyLevel();
    game.back();
    game.wait(1s);
    game.tap(musicToggle);
    // The effects switch is on the first line and the music switch on the second, each written at
    // the tap.
    EXPECT_EQ(saved("Settings.txt"), "1\n0\n");
    EXPECT_TRUE(game.shows("music_false_pause.png"));
    game.tap(musicToggle);
    EXPECT_EQ(saved("Settings.txt"), "1\n1\n");
    // Switching the music on only saves the choice; the channel stays silent until the tap on
    // resume, and then starts without waiting for the slide.
    EXPECT_FALSE(game.platform.audio.isActive(LevelsBackgroundMusic));
    game.tap(resumeButton);
    EXPECT_TRUE(game.platform.audio.isActive(LevelsBackgroundMusic));
}

TEST_F(Dialogs, TheLastLifeOpensOneDialogAndStopsTheRest) {
    game.openEmptyLevel();
    loseAllLives();
    game.back();
    // Of the six bugs four escape. Three are heard, while the fourth takes the last life and opens
    // the dialog in place of the sound.
    EXPECT_EQ(game.all<Escaped>().size(), 4U);
    EXPECT_EQ(game.timesPlayed(Sound::bugEscped), 3);
    EXPECT_EQ(game.drawn("lose_dialog.png").size(), 1U);
    EXPECT_FALSE(game.shows("pause_dialog.png"));
    EXPECT_FALSE(game.platform.audio.isActive(LevelsBackgroundMusic));
}

TEST_F(Dialogs, EveryWayOutLeadsWhereItSaysAndLeavesNothingRunning) {
    struct Case {
        bool lost;
        Point button;
        std::string scene;
    };
    for (const auto& [lost, button, scene] : {Case{false, {50, 421}, "stage2levelselector"},
                                              {false, {96, 421}, "tools_dialog"},
                                              {true, {79, 278}, "stage2levelselector"},
                                              {true, {119, 278}, "tools_dialog"}}) {
        // A long shake and a walking robot give the level something that could outlive it once the
        // scene changes.
        game.openEmptyLevel({}, 27).shake.shakeScreen(30s);
        game.spawn(robotBug, {160, 0});
        // No wait follows back(), so the pause's menu and retry buttons must work at once, unlike
        // its resume button.
        lost ? loseAllLives() : game.back();
        game.tap(button);
        EXPECT_EQ(game.scene(), scene);

        game.events.clear();
        // As long as the whole shake, so a timer left behind by the level would show up as an
        // event.
        game.wait(30s);
        EXPECT_TRUE(game.events.empty());
        EXPECT_FALSE(game.platform.audio.isActive(EarthquickChannel));
    }
}

TEST_F(Dialogs, TheWinWaitsForTheLastBugAndForThePauseToEnd) {
    game.openEmptyLevel().winCheck.startCheckingIfWon(1s);
    const Handle<Bug> bug = game.spawn(lBugT1, {160, 100});
    // The bug outlives the first check after one second, so the win has to come from a later look
    // at the field.
    game.wait(2.5s);
    game.tap(bug->position);
    game.back();
    game.wait(5s);
    EXPECT_FALSE(game.shows("win_dialog.png"));
    game.tap(resumeButton);
    game.wait(1s);
    EXPECT_TRUE(game.shows("win_dialog_rating_1.png") && game.shows("Score : 1"));
    // A line holds the level number and two figures, which stay zero for a level that is open but
    // not yet won.
    EXPECT_EQ(saved("Levels.txt"), "1:1:1\n2:0:0\n");

    game.tap(nextButton);
    EXPECT_EQ(game.scene(), "tools_dialog");
    EXPECT_EQ(game.game.currentLevelNumber, 2);
}

TEST_F(Dialogs, ABeatenBossUnlocksTheNextStageOnceTheServiceHasHeard) {
    std::map<std::string, std::string> stageAtRequest;
    // Reads the stage file at the moment of each request, which is the only way to see that the
    // request goes out before the new stage is saved.
    game.platform.social.requested.connect(
        [&](const SocialRequest& request) { stageAtRequest[request.id] = saved("Stages.txt"); });
    win(20);
    EXPECT_THAT(socialIds(), ElementsAre("1098557", "1098587", "1560272"));
    // Had the request never come, the map would give an empty string here and the check would
    // fail.
    EXPECT_EQ(stageAtRequest["1560272"], "1");
    EXPECT_EQ(saved("Stages.txt"), "2");

    win(40);
    EXPECT_THAT(socialIds(), ElementsAre("1098567", "1098587", "1560372"));
    EXPECT_EQ(stageAtRequest["1560372"], "2");
    EXPECT_EQ(saved("Stages.txt"), "3");
    EXPECT_EQ(saved("Levels.txt"), "1:0:0\n20:3:3\n21:0:0\n40:3:3\n41:0:0\n");
}

// The second win of level 60 shows the ordinary dialog, and the ending then waits for its next
// button. No level 61 is ever opened in the save file.
TEST_F(Dialogs, OnlyTheFirstWinOfTheLastLevelGoesStraightToTheEnding) {
    win(60);
    EXPECT_EQ(game.scene(), "end_story");
    EXPECT_THAT(socialIds(), ElementsAre("1560442"));

    win(60);
    EXPECT_TRUE(game.shows("win_dialog.png"));
    game.tap(nextButton);
    EXPECT_EQ(game.scene(), "end_story");
    EXPECT_EQ(saved("Levels.txt"), "1:0:0\n60:3:3\n");
}

}  // namespace
}  // namespace zandor
