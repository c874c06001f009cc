#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/signal.h"
#include "platform/social/social_catalogue.h"

namespace zandor {

class Clock;
class Dashboard;
class Folder;
class Node;
class TouchRouter;

/// How a game makes itself known to the service. Records that stay on the device need no proof of that,
/// so this client neither keeps nor passes on the key and the secret.
struct SocialAccount {
    std::string provider;
    std::string productKey;
    std::string productSecret;
    std::string gameTitle;
    std::string applicationId;
};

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
    /// The dashboard opens in a group of its own, put on top of `parent` now.
    SocialClient(const Folder& documents, Node& parent, Clock& clock, TouchRouter& touches);
    ~SocialClient();

    /// Only the first call counts.
    void start(const SocialAccount& account, SocialCatalogue catalogue);

    /// A leaderboard keeps the best score that it has been given.
    void setHighScore(const std::string& leaderboard, std::int64_t score);
    void unlockAchievement(const std::string& achievement);

    /// Covers the scene until it is closed; its sign hangs from `top`. Does nothing before `start`.
    void showDashboard(double top);
    /// False when it was not open.
    bool closeDashboard();

    /// Whether the records can be written now. When they cannot, that is told on standard error.
    [[nodiscard]] bool canBeSaved() const;

    Signal<const SocialRequest&> requested;
    /// The records could not be written, and a score or an achievement is lost.
    Signal<> saveFailed;

private:
    /// Those of the catalogue; a record that is damaged, or holds a value its kind never has, is none.
    [[nodiscard]] SocialRecords readRecords() const;
    /// Values above `most` are never those of record `id`: they are neither kept nor read.
    void keepIfBetter(const std::string& id, std::int64_t value, std::int64_t most);

    const Folder& documents_;
    Node& view_;
    Clock& clock_;
    TouchRouter& touches_;
    std::optional<SocialCatalogue> catalogue_;
    std::unique_ptr<Dashboard> dashboard_;
};

}  // namespace zandor
