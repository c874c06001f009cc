#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zandor {

struct Leaderboard {
    std::string id;
    std::string title;
};

struct Achievement {
    std::string id;
    std::string title;
    /// What the player has to do, in a few words.
    std::string condition;
};

/// What a game lists on its dashboard, in this order. Ids hold no white space.
struct SocialCatalogue {
    std::vector<Leaderboard> leaderboards;
    std::vector<Achievement> achievements;
};

/// By id: the best score of each leaderboard that has one, and 1 for each achievement won.
using SocialRecords = std::map<std::string, std::int64_t>;

}  // namespace zandor
