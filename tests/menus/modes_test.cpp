/*
 * Plays the endless and the child mode from the main menu and checks their clock, kill bar, ranks,
 * releases and ways out. The short tests make kills and escapes directly through the swarm, so
 * that no game time passes and each clock reading can be predicted. The long one hooks into every
 * step of the game, strikes down low bugs itself and records what each of the ten ranks did, to
 * compare it with a table at the end. Times count from the tap that opens the mode, which is why
 * open() does not wait after it.
 */
#include "menus/modes.h"

#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "menus/menu_player.h"

namespace zandor {
namespace {

class Modes : public testing::Test {
protected:
    /// Leaves the mode at its very start.
    void open(Point modeButton) {
        player.waitForMainMenu();
        // A plain tap, because press() would let 0.6 s of the mode go by and shift every time the
        // tests count on.
        player.tap(modeButton);
    }

    void kill(int bugs) {
        // Each bug is destroyed as soon as it is spawned, so any number of kills fits between two
        // ticks of the clock.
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
    // The clock ticks once a second and the first bugs come with its first tick: nothing at 0.95
    // s, then 0:59 and one release at 1 s.
    player.wait(0.95s);
    EXPECT_TRUE(player.shows("1:00"));
    EXPECT_TRUE(player.all<Release>().empty());
    player.wait(0.05s);
    EXPECT_TRUE(player.shows("0:59"));
    EXPECT_EQ(player.all<Release>().size(), 1U);

    player.level()->field.score.updateScore(400, 0);
    // Now 60.95 s have passed. Zero was reached at 60 s, but the game goes on until the tick at 61
    // s, so the player gets that last second.
    player.wait(59.95s);
    EXPECT_TRUE(player.shows("0:00"));
    EXPECT_FALSE(player.shows("timeout.png"));
    player.wait(0.05s);
    EXPECT_TRUE(player.shows("timeout.png"));
    EXPECT_EQ(player.game.levelConfig.getEndlessHighScore(), 400);

    // Leaves only the replay's events, so that at(0) below is its first release.
    player.events.clear();
    player.press(button::retry);
    EXPECT_TRUE(player.shows("1:00"));
    EXPECT_EQ(player.level()->field.score.getPlayerScore(), 0);
    // With the 0.6 s inside press() this makes one second, the time of the first release. Its slow
    // pace shows that the replay is back in the first rank, although 400 points had passed that
    // rank's mark of 360.
    player.wait(0.4s);
    EXPECT_EQ(std::get<LineRelease>(player.all<Release>().at(0)).pace.speed, slow);
}

TEST_F(Modes, TheKillAfterAFullBarBuysTenSecondsAndAnEscapeEmptiesTheBar) {
    open(button::endless);
    // Stays before the first tick, and nothing below lets time pass, so the clock changes only by
    // the bonus.
    player.wait(0.5s);
    kill(10);
    EXPECT_NEAR(barFilled(), 94, 1e-9);
    EXPECT_TRUE(player.shows("1:00"));
    // The tenth kill only fills the bar. The eleventh empties it and pays the ten seconds, without
    // counting towards the next bar.
    kill(1);
    EXPECT_EQ(barFilled(), 0);
    EXPECT_TRUE(player.shows("1:10"));
    EXPECT_EQ(player.timesPlayed(Sound::timeBonus), 1);

    const auto letOneEscape = [this] {
        player.level()->swarm.removeEscapedBug(*player.spawn(lBugT1, {160, 100}));
    };
    // The bar is empty here, so there is nothing to lose and the escape makes no sound.
    letOneEscape();
    EXPECT_EQ(player.timesPlayed(Sound::bugEscped), 0);
    kill(10);
    letOneEscape();
    EXPECT_EQ(player.timesPlayed(Sound::bugEscped), 1);
    // Had the escape left the bar full, this kill would have bought another bonus; instead it is
    // the first of a new bar.
    kill(1);
    EXPECT_NEAR(barFilled(), 9.4, 1e-9);
    EXPECT_TRUE(player.shows("1:10"));
}

TEST_F(Modes, ANewRankLengthensTheBarAndKeepsItsKills) {
    open(button::endless);
    kill(9);
    // Lifts the score over the first rank's mark of 360; the rank itself changes at the tick one
    // second later, and the bar grows from 10 to 13.
    player.level()->field.score.updateScore(360, 0);
    player.wait(1s);
    // Nine kills from the old bar and these four make thirteen, a full bar. With the old length
    // the bonus would already have come at the second of them.
    kill(4);
    EXPECT_TRUE(player.shows("0:59"));
    kill(1);
    EXPECT_TRUE(player.shows("1:09"));
}

/// The clock as the top bar shows it.
std::chrono::seconds clockShown(HeadlessGame& game) {
    // The whole text must match, so a score or a label that merely contains digits is passed over.
    // A reading of 1:10 gives 70 seconds.
    static const std::regex time{R"((\d+):(\d\d))"};
    for (const DrawnObject& object : game.screen()) {
        if (std::smatch shown; std::regex_match(object.text, shown, time)) {
            return std::chrono::minutes{std::stoi(shown[1])} + std::chrono::seconds{std::stoi(shown[2])};
        }
    }
    // Marks the test as failed but lets it go on, with a clock of zero.
    ADD_FAILURE() << "no clock";
    return {};
}

/// Its streams as "paths x ms a step", with 0 paths for a line.
std::string streamOf(const std::vector<Release>& releases) {
    // Only the first release is looked at, so the list must not be empty and its releases are
    // taken to share one pace. Six paths at 110 ms a step give "6x110", and a line at the same
    // speed gives "0x110".
    const auto* onPath = std::get_if<PathRelease>(releases.data());
    const auto* onLine = std::get_if<LineRelease>(releases.data());
    if (!onPath && !onLine) return "other";
    const auto speed = static_cast<int>((onPath ? onPath->pace : onLine->pace).speed.count());
    return std::to_string(onPath ? releases.size() : 0) + "x" + std::to_string(speed);
}

// Every bug is struck down on the last band, so that none escapes and each is worth three points.
TEST_F(Modes, TheEndlessGameClimbsAllTenRanksOnItsOwnKillsAndCyclesInTheLast) {
    struct Rank {
        int number = 1;
        int enteredAt = 0;
        int barLength = EndlessClock::firstBarLength;
        double markerStep = 0;
        std::set<std::chrono::seconds> bonuses;
        std::vector<std::string> streams;
    };
    std::vector<Rank> ranks(1);

    open(button::endless);
    // The cast throws if the scene is not a scoring mode, which ends the test before anything is
    // connected.
    auto& mode = dynamic_cast<ScoringMode&>(*player.level());
    Field& field = mode.field;
    mode.scoring.rankReached.connect([&](const EndlessRank& rank) {
        // The rank's number comes from its place in the table, so the signal has to hand over the
        // table's own element; the address of a copy would give a meaningless number.
        ranks.push_back({.number = static_cast<int>(&rank - endlessRanks().data()) + 1,
                         .enteredAt = field.score.getPlayerScore(),
                         .barLength = mode.topBar.progressBar().maxLength()});
    });
    // The generator's releases of each step, without those of the kills (children, the iron bugs of cans).
    std::size_t heard = player.events.size();
    // The order within a step matters: first the new releases are noted, then the low bugs are
    // killed, and last the mark in the event list moves past whatever those kills released.
    player.stepped.connect([&] {
        std::vector<Release> released;
        for (std::size_t i = heard; i < player.events.size(); ++i) {
            if (const auto* release = std::get_if<Release>(&player.events[i].what))
                released.push_back(*release);
        }
        if (!released.empty()) ranks.back().streams.push_back(streamOf(released));

        // The bugs are collected first, because destroying them changes the table being walked.
        // Those that a kill brings in wait for the next step.
        std::vector<Bug*> low;
        for (Bug* bug : mode.swarm.getActiveBugsTable()) {
            if (bug->position.y > field.score.bands.tripleScoreBand) low.push_back(bug);
        }
        const std::chrono::seconds clockBefore = low.empty() ? 0s : clockShown(player);
        for (Bug* bug : low) {
            const int bonusesBefore = player.timesPlayed(Sound::timeBonus);
            const double markerBefore = barFilled();
            mode.swarm.destroyBugCompletely(*bug);
            // Fetched anew after each kill, since a new rank may be appended to the vector and
            // move its elements.
            Rank& rank = ranks.back();
            if (player.timesPlayed(Sound::timeBonus) > bonusesBefore) {
                rank.bonuses.insert(clockShown(player) - clockBefore);
            } else if (rank.markerStep == 0) {
                // Taken once for each rank, from a kill that pays no bonus; a paying kill throws
                // the marker back and would give a negative step.
                rank.markerStep = barFilled() - markerBefore;
            }
        }
        heard = player.events.size();
    });

    // The extra 900 points and the 16 s after them leave the last rank time to run through its
    // recipes repeatedly.
    const bool climbed = player.waitUntil(
        [&] {
            return ranks.back().number == 10 && field.score.getPlayerScore() > ranks.back().enteredAt + 900;
        },
        1h);
    ASSERT_TRUE(climbed) << "rank " << ranks.back().number << " at " << field.score.getPlayerScore();
    player.wait(16s);
    EXPECT_TRUE(player.levelIsRunning());
    EXPECT_TRUE(player.all<Escaped>().empty());

    struct Expected {
        int barLength;
        int pointsToLeave;
    };
    // The second number is what has to be scored within the rank, counted from the score on
    // entering it. The last rank is never left, so its zero is not read. Together they put the
    // tenth rank at 5960 points or more.
    const std::vector<Expected> expected{{10, 360}, {13, 600}, {13, 600}, {15, 650}, {15, 700},
                                         {17, 700}, {17, 750}, {17, 800}, {20, 800}, {34, 0}};
    ASSERT_EQ(ranks.size(), expected.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const Rank& rank = ranks[i];
        SCOPED_TRACE(rank.number);
        EXPECT_EQ(rank.number, i + 1);
        EXPECT_EQ(rank.barLength, expected[i].barLength);
        EXPECT_NEAR(rank.markerStep, 94.0 / expected[i].barLength, 1e-9);
        EXPECT_THAT(rank.bonuses, testing::ElementsAre(10s));
        if (i == 0) continue;
        // The rank moves on at the tick after the kills that reach its mark.
        const int gained = rank.enteredAt - ranks[i - 1].enteredAt;
        EXPECT_GE(gained, expected[i - 1].pointsToLeave);
        // The kills between reaching the mark and the next tick still count for the old rank. The
        // first one is therefore left with 360 to 389 points.
        EXPECT_LT(gained, expected[i - 1].pointsToLeave + 30);
    }

    const std::vector<std::string> recipes{"6x110", "5x100", "5x100", "6x100",
                                           "3x100", "6x90",  "5x100", "6x100"};
    std::vector<std::string> lastTicks(ranks.back().streams.end() - 16, ranks.back().streams.end());
    // The sample can begin anywhere in the cycle. It is turned to start at "6x110", the one recipe
    // that occurs once in a cycle, so there is only one way to line it up.
    std::ranges::rotate(lastTicks, std::ranges::find(lastTicks, recipes.front()));
    std::vector<std::string> twice = recipes;
    twice.insert(twice.end(), recipes.begin(), recipes.end());
    EXPECT_EQ(lastTicks, twice);
}

TEST_F(Modes, ThePauseHoldsTheClockAndLeadsBackToTheMenu) {
    open(button::endless);
    player.wait(1.5s);
    player.tap(button::pause);
    // Longer than the whole minute on the clock, so a clock that kept running under the pause
    // would have timed out.
    player.wait(90s);
    EXPECT_TRUE(player.shows("0:59"));
    EXPECT_EQ(player.all<Release>().size(), 1U);

    player.press(button::pauseMenu);
    EXPECT_EQ(player.scene(), "index");
    EXPECT_FALSE(player.shows("topbar.png"));
}

TEST_F(Modes, TheChildModeNeverEndsUntilThePlayerLeaves) {
    open(button::child);
    // The child mode releases its first bugs at two seconds, not at one as the endless mode does.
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
    // Retry opens the mode itself anew, and the 0.6 s inside press() end well before the first
    // release, so the field is still empty.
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
        // A new player for each mode, so the second starts from a fresh run and not from a menu
        // that the first has already visited.
        MenuPlayer player;
        player.waitForMainMenu();
        player.press(modeButton);
        for (const std::string& picture : pictures) EXPECT_TRUE(player.shows(picture)) << picture;
        player.press(button::pause);
        EXPECT_TRUE(player.shows("pause_dialog.png"));

        player.press(button::pauseMenu);
        EXPECT_EQ(player.scene(), "index");
        EXPECT_FALSE(player.shows("pause_dialog.png"));
        // The mode's own pictures have to go with it; any that stayed would be drawn over the
        // menu.
        for (const std::string& picture : pictures) EXPECT_FALSE(player.shows(picture)) << picture;
    }
}

}  // namespace
}  // namespace zandor
