#include "platform/social/social_client.h"

#include <sstream>

#include "platform/files/folder.h"
#include "platform/social/dashboard.h"

namespace zandor {
namespace {

/// One line for each record: its id, a blank and its value.
constexpr std::string_view recordsFile = "Social.txt";

SocialRecords readRecords(const std::string& text) {
    SocialRecords records;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        std::string id;
        std::int64_t value = 0;
        if (std::istringstream{line} >> id >> value) records.emplace(id, value);
    }
    return records;
}

}  // namespace

SocialClient::SocialClient(const Folder& documents, Node& parent, Clock& clock, TouchRouter& touches)
    : documents_(documents), view_(parent.add()), clock_(clock), touches_(touches) {}

SocialClient::~SocialClient() = default;

void SocialClient::start(const SocialAccount& account, SocialCatalogue catalogue) {
    if (catalogue_) return;
    catalogue_ = std::move(catalogue);
    requested({.kind = "start", .id = account.applicationId});
}

void SocialClient::setHighScore(const std::string& leaderboard, std::int64_t score) {
    keepIfBetter(leaderboard, score);
    requested({.kind = "setHighScore", .id = leaderboard, .score = score});
}

void SocialClient::unlockAchievement(const std::string& achievement) {
    keepIfBetter(achievement, 1);
    requested({.kind = "unlockAchievement", .id = achievement});
}

void SocialClient::showDashboard(double top) {
    if (!catalogue_) return;
    closeDashboard();
    touches_.dropTouches();
    dashboard_ = std::make_unique<Dashboard>(view_, top, clock_, touches_, *catalogue_,
                                             readRecords(documents_.read(recordsFile).value_or("")));
    dashboard_->closePressed.connect([this] { closeDashboard(); });
    requested({.kind = "dashboard"});
}

bool SocialClient::closeDashboard() {
    if (!dashboard_) return false;
    touches_.dropTouches();
    view_.removeChildren();
    dashboard_.reset();
    return true;
}

void SocialClient::keepIfBetter(const std::string& id, std::int64_t value) {
    const std::optional<std::string> oldText = documents_.read(recordsFile);
    if (!oldText && documents_.holds(recordsFile)) return;  // Unreadable for now; writing would wipe it.

    SocialRecords records = readRecords(oldText.value_or(""));
    if (value <= records[id]) return;
    records[id] = value;

    std::string text;
    for (const auto& [key, best] : records) text += key + " " + std::to_string(best) + "\n";
    documents_.write(recordsFile, text);
}

}  // namespace zandor
