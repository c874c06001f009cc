#include "platform/social/social_client.h"

#include <limits>

#include "platform/files/folder.h"
#include "platform/files/text_fields.h"
#include "platform/social/dashboard.h"

namespace zandor {
namespace {

/// One line for each record: its id, a blank and its value.
constexpr std::string_view recordsFile = "Social.txt";

/// A score is a count, as it is in every save, so that it also fits beside the title of its board.
constexpr std::int64_t mostScore = std::numeric_limits<int>::max();
/// What an achievement holds once it has been won.
constexpr std::int64_t won = 1;

/// One line of the records.
struct Record {
    std::string_view id;
    int value = 0;
};

/// The record on a line, unless the line is damaged.
std::optional<Record> recordOn(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<int> value = wholeNumber(line.substr(blank + 1));
    if (!value) return std::nullopt;
    return Record{.id = line.substr(0, blank), .value = *value};
}

/// Of the line of record `id`, unless it is damaged or holds no value from 0 to `most`.
std::optional<std::int64_t> valueIn(std::string_view line, std::string_view id, std::int64_t most) {
    const std::optional<Record> record = recordOn(line);
    if (!record || record->id != id || record->value > most) return std::nullopt;
    return record->value;
}

/// The value of the first line of record `id` that can be read.
std::optional<std::int64_t> recordIn(std::string_view text, std::string_view id, std::int64_t most) {
    for (const std::string_view line : split(text, '\n')) {
        if (const std::optional<std::int64_t> value = valueIn(line, id, most)) return value;
    }
    return std::nullopt;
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
    keepIfBetter(leaderboard, score, mostScore);
    requested({.kind = "setHighScore", .id = leaderboard, .score = score});
}

void SocialClient::unlockAchievement(const std::string& achievement) {
    keepIfBetter(achievement, won, won);
    requested({.kind = "unlockAchievement", .id = achievement});
}

void SocialClient::showDashboard(double top) {
    if (!catalogue_) return;
    closeDashboard();
    touches_.dropTouches();
    dashboard_ = std::make_unique<Dashboard>(view_, top, clock_, touches_, *catalogue_, readRecords());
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

bool SocialClient::canBeSaved() const {
    return documents_.canWrite(recordsFile,
                               documents_.readSave(recordsFile).value_or(Folder::Beginning{}).text.size());
}

SocialRecords SocialClient::readRecords() const {
    const std::string text = documents_.readSave(recordsFile).value_or(Folder::Beginning{}).text;
    SocialRecords records;
    for (const Leaderboard& board : catalogue_->leaderboards) {
        if (const auto best = recordIn(text, board.id, mostScore)) records.emplace(board.id, *best);
    }
    for (const Achievement& achievement : catalogue_->achievements) {
        if (recordIn(text, achievement.id, won) == won) records.emplace(achievement.id, won);
    }
    return records;
}

void SocialClient::keepIfBetter(const std::string& id, std::int64_t value, std::int64_t most) {
    if (value <= 0 || value > most)
        return;  // A missing record is 0 already, and nothing is kept beyond `most`.
    const bool kept = documents_.rewrite(recordsFile, [&](const std::optional<Folder::Beginning>& now) {
        return textWithRecord(now.value_or(Folder::Beginning{}), id + " " + std::to_string(value),
                              [&](std::string_view line) {
                                  if (!recordOn(line)) return RecordLine::damaged;
                                  const std::optional<std::int64_t> old = valueIn(line, id, most);
                                  if (!old) return RecordLine::other;
                                  return *old >= value ? RecordLine::better : RecordLine::worse;
                              });
    });
    if (!kept) saveFailed();
}

}  // namespace zandor
