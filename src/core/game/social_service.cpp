/*
 * Describes the game's leaderboards and achievements to the social client, then posts scores and
 * unlocks to it. The ids of stages and level achievements sit in two tables, which serve both the
 * catalogue built at the start and the later requests. No score is kept here: each post reads the
 * save files afresh, so a new result has to be saved before it is posted.
 */
#include "core/game/social_service.h"

#include <array>

#include "core/game/level_config.h"
#include "core/game/levelsdata.h"
#include "core/game/settings.h"
#include "platform/social/social_client.h"

namespace zandor {
namespace {

constexpr const char* storyLeaderboard = "1098587";
constexpr const char* endlessLeaderboard = "1094137";

struct StageIds {
    const char* room;
    const char* leaderboard;
    const char* soulOfLife;
    const char* masterOfStage;
};

// A stage's row is found by position, stage 1 first, so the order matters.
constexpr std::array<StageIds, stageCount> stageIds{{
    {"Living Room", "1098557", "1560262", "1560282"},
    {"Kitchen", "1098567", "1560322", "1560392"},
    {"Garden", "1098577", "1560432", "1560452"},
}};

/// Calling one unlocks it.
struct LevelAchievement {
    void operator()(SocialClient& client) const { client.unlockAchievement(id); }

    // The number within the whole story, from 1 to `lastLevel`, not within the stage.
    int level;
    const char* id;
    const char* title;
};

constexpr LevelAchievement unlockAchievementItsJustTheBeginning{5, "1560232", "It's Just the Beginning"};
constexpr LevelAchievement unlockAchievementSprayThemup{12, "1560242", "Spray Them Up"};
constexpr LevelAchievement unlockAchievementBugHunter{16, "1560252", "Bug Hunter"};
constexpr LevelAchievement unlockAchievementExterminator{20, "1560272", "Exterminator"};
constexpr LevelAchievement unlockAchievementSharpKiller{33, "1560292", "Sharp Killer"};
constexpr LevelAchievement unlockAchievementPieOfDeath{36, "1560302", "Pie of Death"};
constexpr LevelAchievement unlockAchievementHero{40, "1560372", "Hero"};
constexpr LevelAchievement unlockAchievementIntoTheDark{46, "1560402", "Into the Dark"};
constexpr LevelAchievement unlockAchievementTankBomber{51, "1560412", "Tank Bomber"};
constexpr LevelAchievement unlockAchievementIntelligencespecialist{57, "1560422", "Intelligence Specialist"};
constexpr LevelAchievement unlockAchievementLegend{60, "1560442", "Legend"};

// Both the catalogue and the unlocking go through this list, so a new achievement takes effect
// only once it is added here too.
constexpr std::array levelAchievements{
    unlockAchievementItsJustTheBeginning,
    unlockAchievementSprayThemup,
    unlockAchievementBugHunter,
    unlockAchievementExterminator,
    unlockAchievementSharpKiller,
    unlockAchievementPieOfDeath,
    unlockAchievementHero,
    unlockAchievementIntoTheDark,
    unlockAchievementTankBomber,
    unlockAchievementIntelligencespecialist,
    unlockAchievementLegend,
};

// `at` throws `std::out_of_range` for a stage outside 1 to `stageCount`: stage 4 asks for index 3
// of three rows, and stage 0 wraps round to a huge index.
const StageIds& idsOf(int stage) {
    return stageIds.at(static_cast<std::size_t>(stage - 1));
}

// Adds one leaderboard, the level achievements that fall within the stage, and two for stars. The
// Kitchen, levels 21 to 40, picks up those of levels 33, 36 and 40.
void listStage(int stage, SocialCatalogue& catalogue) {
    const StageIds& ids = idsOf(stage);
    const std::string room = ids.room;
    catalogue.leaderboards.push_back({ids.leaderboard, room + " Heroes"});

    for (const auto& [level, id, title] : levelAchievements) {
        if (stageOf(level) != stage) continue;
        // Level 20 reads "Beat the boss of level 1-20", and level 12 reads "Win level 1-12".
        const std::string deed = isBossLevel(level) ? "Beat the boss of level " : "Win level ";
        catalogue.achievements.push_back({id, title, deed + levelLabel(level)});
    }
    const auto earn = [&](int stars) {
        return "Earn " + std::to_string(stars) + " golden bugs in the " + room;
    };
    catalogue.achievements.push_back(
        {ids.soulOfLife, "Soul of Life " + std::to_string(stage), earn(starsForBonus)});
    catalogue.achievements.push_back(
        {ids.masterOfStage, "Master of Stage " + std::to_string(stage), earn(starsPerStage)});
}

}  // namespace

void SocialService::start(const Settings& settings) {
    SocialCatalogue catalogue;
    for (int stage = 1; stage <= stageCount; ++stage) listStage(stage, catalogue);
    catalogue.leaderboards.push_back({storyLeaderboard, "Story Heroes"});
    client_.start({.provider = "social",
                   .productKey = settings.productKey,
                   .productSecret = settings.productSecret,
                   .gameTitle = "Zandor",
                   .applicationId = "841686"},
                  std::move(catalogue));
}

// Both sums come from a single reading of the file, so the stage's score and the story's total
// cannot disagree. A stage out of range throws before anything is posted.
std::int64_t SocialService::postStageAndStoryHeroes(int stage) {
    const SavedLevels saved = saves_.readLevels();
    client_.setHighScore(idsOf(stage).leaderboard,
                         saved.calculatePlayerScore(firstLevelOf(stage), lastLevelOf(stage)));
    const std::int64_t total = saved.calculatePlayerScore(1, lastLevel);
    client_.setHighScore(storyLeaderboard, total);
    return total;
}

int SocialService::postEndlessHeroes() {
    const int best = saves_.getEndlessHighScore();
    client_.setHighScore(endlessLeaderboard, best);
    return best;
}

// A level without an entry sends nothing. The loop does not stop at a match, so two entries for
// one level would both be unlocked.
void SocialService::unlockLevelAchievement(int level) {
    for (const LevelAchievement& unlock : levelAchievements) {
        if (unlock.level == level) unlock(client_);
    }
}

// The stars are not counted here; the caller must have checked them against `starsForBonus`.
void SocialService::unlockAchievementSoulOfLife(int stage) {
    client_.unlockAchievement(idsOf(stage).soulOfLife);
}

// Here too the caller decides, by `starsPerStage`.
void SocialService::unlockAchievementMasterOfStage(int stage) {
    client_.unlockAchievement(idsOf(stage).masterOfStage);
}

}  // namespace zandor
