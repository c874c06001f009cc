/*
 * Keeps the best value for each id in one text file and announces every accepted call through
 * `requested`. No records are held in memory: each new value reads the file, is compared with the
 * old one and, if better, has the file written anew.
 */
#include "platform/social_client.h"

#include <sstream>

#include "platform/folder.h"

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
        // A line without both an id and a number is skipped. Of two lines with the same id the
        // first counts, since `emplace` replaces nothing.
        if (std::istringstream{line} >> id >> value) records.emplace(id, value);
    }
    return records;
}

}  // namespace

void SocialClient::start(const std::string& applicationId, SocialCatalogue catalogue) {
    if (catalogue_) return;
    catalogue_ = std::move(catalogue);
    requested({.kind = "start", .id = applicationId});
}

void SocialClient::setHighScore(const std::string& leaderboard, std::int64_t score) {
    keepIfBetter(leaderboard, score);
    requested({.kind = "setHighScore", .id = leaderboard, .score = score});
}

void SocialClient::unlockAchievement(const std::string& achievement) {
    keepIfBetter(achievement, 1);
    requested({.kind = "unlockAchievement", .id = achievement});
}

void SocialClient::keepIfBetter(const std::string& id, std::int64_t value) {
    const std::optional<std::string> oldText = documents_.read(recordsFile);
    if (!oldText && documents_.holds(recordsFile)) return;  // Unreadable for now; writing would wipe it.

    SocialRecords records = readRecords(oldText.value_or(""));
    // A missing record becomes 0 here, so a value of 0 or less is never written.
    if (value <= records[id]) return;
    records[id] = value;

    std::string text;
    for (const auto& [key, best] : records) text += key + " " + std::to_string(best) + "\n";
    documents_.write(recordsFile, text);
}

}  // namespace zandor
