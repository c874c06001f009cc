#pragma once

#include <cstdint>

namespace zandor {

class LevelConfig;
class SocialClient;
struct Settings;

/// The game's leaderboards and achievements. A request is sent again each time its event happens.
class SocialService {
public:
    SocialService(SocialClient& client, const LevelConfig& saves) : client_(client), saves_(saves) {}

    /// Harmless to repeat.
    void start(const Settings& settings);

    /// Posts the sum of the stage's saved best scores, then that of the whole story, which it returns.
    std::int64_t postStageAndStoryHeroes(int stage);
    /// Posts the best endless score, and returns it.
    int postEndlessHeroes();

    /// For winning story level `level`; most levels have none.
    void unlockLevelAchievement(int level);
    /// For `starsForBonus` stars on the stage.
    void unlockAchievementSoulOfLife(int stage);
    /// For every star of the stage.
    void unlockAchievementMasterOfStage(int stage);

private:
    SocialClient& client_;
    const LevelConfig& saves_;
};

}  // namespace zandor
