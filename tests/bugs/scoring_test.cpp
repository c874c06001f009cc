/*
 * Checks which bugs the endless mode releases as the score grows. Each tick hands a score to the
 * generator, and the recorded release events are boiled down to a short string that the tests
 * compare. A change of rank comes in between: it plays a drawn wave by its own clock before the
 * recipes of the new rank begin. Scores, ticks and random draws build on one another, so the order
 * of calls matters within a test.
 */
#include "bugs/endless/scoring.h"

#include <set>

#include <gmock/gmock.h>

#include "drive/headless_game.h"

namespace zandor {
namespace {

using testing::ElementsAre;

class Generator : public testing::Test {
protected:
    Generator() {
        scoring.rankReached.connect([this](const EndlessRank& rank) { percents.push_back(rank.timeToAdd); });
    }

    /// What one tick releases, as "paths x ms a step", with 0 paths for a line; empty for nothing.
    std::string tick(int score) {
        // Without this, the releases of earlier ticks would be counted again.
        game.events.clear();
        scoring.generateWave(score);
        const std::vector<Release> releases = game.all<Release>();
        if (releases.empty()) return "";

        // The first release stands for the whole tick: two path bugs at 250 ms give "2x250", and
        // line bugs at that pace give "0x250", however many there are.
        const auto* onPath = std::get_if<PathRelease>(releases.data());
        const auto* onLine = std::get_if<LineRelease>(releases.data());
        if (!onPath && !onLine) return "other";
        const auto speed = static_cast<int>((onPath ? onPath->pace : onLine->pace).speed.count());
        return std::to_string(onPath ? releases.size() : 0) + "x" + std::to_string(speed);
    }

    std::vector<std::string> ticks(int count, int score) {
        std::vector<std::string> released;
        while (count-- > 0) released.push_back(tick(score));
        return released;
    }

    /// Ticks through the change from rank `left` to the next, whose wave it foretells.
    void leaveRank(std::size_t left, int score) {
        // Draws from a copy of the game's random source, so that the real draw in the tick below
        // comes out the same. The copy must be taken before that tick. Ranks count from 1, hence
        // the index.
        const RankWave& drawn = Random{game.platform.random}.pick(endlessRanks().at(left - 1).waves);
        EXPECT_EQ(tick(score), "");
        // The tick that changes the rank releases nothing itself. From then on, each tick must
        // bring exactly what the wave lists for that second of its clock, and nothing where it
        // lists none.
        for (int clock = 0; clock <= drawn.timeToFinish + 1; ++clock) {
            tick(score);
            EXPECT_EQ(game.all<Release>().size(),
                      drawn.wave.contains(clock) ? drawn.wave.at(clock).size() : 0);
        }
    }

    HeadlessGame game;
    Swarm& swarm = game.openEmptyLevel().swarm;
    Scoring scoring{swarm};
    std::vector<int> percents;
};

TEST_F(Generator, RecipesFollowTheScoreOneATickAndStopAtTheLast) {
    EXPECT_THAT(ticks(2, 59), ElementsAre("0x250", "0x250"));
    // Three recipes are due at this score. They come one a tick, and the last is then repeated.
    EXPECT_THAT(ticks(4, 200), ElementsAre("0x150", "0x50", "1x150", "1x150"));
    EXPECT_THAT(ticks(3, 359), ElementsAre("2x250", "2x150", "2x150"));
}

TEST_F(Generator, ARankCountsFromItsEntryButItsRecipesFromTheNominalBase) {
    // The rank could have been left at 360 but is left at 400. Its recipe steps still count from
    // 360, so the next is due at 460, while its length of 600 counts from 400 and ends at 1000.
    leaveRank(1, 400);
    EXPECT_THAT(ticks(2, 459), ElementsAre("1x250", "1x250"));
    // The first tick at 460 still gives the old recipe, and the second gives the new one.
    EXPECT_THAT(ticks(2, 460), ElementsAre("1x250", "1x150")) << "a new rank's first step is held back once";
    tick(999);
    EXPECT_THAT(percents, ElementsAre(8));
    tick(1000);
    EXPECT_THAT(percents, ElementsAre(8, 8));
}

TEST_F(Generator, ClimbsAllTenRanksAndCyclesInTheLast) {
    struct Climb {
        int score;
        std::vector<std::string> firstTicks;
    };
    // Each score is the lowest at which the rank is left: one point less must change nothing. An
    // empty string is a tick that releases nothing, as every other one does in two of the ranks.
    const std::vector<Climb> climbs{
        {360, {"1x250", "1x250"}},          {960, {"0x230", "0x230"}},          {1560, {"2x100", "2x100"}},
        {2210, {"1x100", "1x100"}},         {2910, {"0x100", "0x100"}},         {3610, {"1x150", "1x150"}},
        {4360, {"", "4x110", "", "4x110"}}, {5160, {"", "4x120", "", "4x120"}}, {5960, {"6x110", "6x110"}},
    };
    for (std::size_t left = 1; const auto& [score, firstTicks] : climbs) {
        SCOPED_TRACE(score);
        tick(score - 1);
        ASSERT_EQ(percents.size(), left - 1);
        leaveRank(left++, score);
        EXPECT_EQ(ticks(static_cast<int>(firstTicks.size()), score), firstTicks);
    }
    EXPECT_THAT(percents, ElementsAre(8, 8, 7, 7, 6, 6, 6, 5, 3));
    // The last rank has eight recipes. The ninth and tenth ticks bring the first two again, where
    // earlier ranks would stay on their last.
    EXPECT_THAT(ticks(10, 50'000), ElementsAre("6x110", "5x100", "5x100", "6x100", "3x100", "6x90", "5x100",
                                               "6x100", "6x110", "5x100"));
}

TEST_F(Generator, TheChildModeDrawsFromEveryRankAndTheToys) {
    // The draws are random and the events add up over all 500, enough for each of the kinds below
    // to turn up.
    for (int i = 0; i < 500; ++i) childMode(swarm);
    std::set<std::string_view> kinds;
    for (const Release& release : game.all<Release>()) {
        kinds.insert(std::visit([](const auto& request) { return request.kind.name; }, release));
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"lBugT1", "mBugT2", "ironBug", "toyBug"}));
}

}  // namespace
}  // namespace zandor
