#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/signal.h"
#include "platform/social_catalogue.h"

namespace zandor {

class Folder;

struct SocialRequest {
    /// "start", "setHighScore", "unlockAchievement" or "dashboard".
    std::string_view kind;
    /// Of the application, the leaderboard or the achievement; empty for the dashboard.
    std::string id;
    std::optional<std::int64_t> score;
};

/// Leaderboards and achievements, kept on the device across runs.
class SocialClient {
public:
    explicit SocialClient(const Folder& documents) : documents_(documents) {}

    /// Only the first call counts.
    void start(const std::string& applicationId, SocialCatalogue catalogue);

    /// A leaderboard keeps the best score that it has been given.
    void setHighScore(const std::string& leaderboard, std::int64_t score);
    void unlockAchievement(const std::string& achievement);

    Signal<const SocialRequest&> requested;

private:
    void keepIfBetter(const std::string& id, std::int64_t value);

    const Folder& documents_;
    std::optional<SocialCatalogue> catalogue_;
};

}  // namespace zandor
