#include "core/game/level_config.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_set>

#include "core/game/levelsdata.h"
#include "platform/files/folder.h"
#include "platform/files/text_fields.h"

namespace zandor {
namespace {

constexpr std::string_view stagesFile = "Stages.txt";
constexpr std::string_view levelsFile = "Levels.txt";
constexpr std::string_view settingsFile = "Settings.txt";
constexpr std::string_view endlessFile = "Endless.txt";
/// In the order in which a first start makes them.
constexpr std::array saveFiles{stagesFile, levelsFile, settingsFile, endlessFile};

std::optional<LevelProgress> readLine(std::string_view line) {
    const std::vector<std::string_view> fields = split(line, ':');
    if (fields.size() < 3) return std::nullopt;
    const auto level = wholeNumber(fields[0]);
    const auto score = wholeNumber(fields[1]);
    const auto stars = wholeNumber(fields[2]);
    if (!level || !score || !stars) return std::nullopt;
    return LevelProgress{*level, *score, *stars};
}

std::string lineOf(LevelProgress progress) {
    return std::to_string(progress.levelNumber) + ":" + std::to_string(progress.playerScore) + ":" +
           std::to_string(progress.playerRating);
}

std::string firstLevels(int openLevels) {
    std::string levels;
    for (int level = 1; level <= openLevels; ++level) levels += lineOf({.levelNumber = level}) + "\n";
    return levels;
}

}  // namespace

void LevelConfig::createGameFiles(std::string_view platformName) {
    openLevels_ = platformName == "Android" || platformName == "Win" ? 15 : 1;
    for (const std::string_view file : saveFiles) {
        if (!documents_.holds(file)) store(file, firstText(file));
    }
}

bool LevelConfig::canBeSaved() const {
    return std::ranges::all_of(saveFiles,
                               [this](std::string_view file) { return documents_.canWrite(file); });
}

void LevelConfig::saveNewLevel(int level) {
    storeIfBetter({.levelNumber = level});
}

void LevelConfig::updateLevelData(LevelProgress result) {
    storeIfBetter(result);
}

SavedLevels::SavedLevels(std::string_view text) {
    std::unordered_set<int> seen;
    for (const std::string_view line : split(text, '\n')) {
        const std::optional<LevelProgress> level = readLine(line);
        if (level && seen.insert(level->levelNumber).second) levels_.push_back(*level);
    }
}

std::vector<LevelProgress> SavedLevels::getUnlockedLevels(int first, int last) const {
    std::vector<LevelProgress> levels;
    std::ranges::copy_if(levels_, std::back_inserter(levels), [&](const LevelProgress& level) {
        return level.levelNumber >= first && level.levelNumber <= last;
    });
    return levels;
}

std::optional<LevelProgress> SavedLevels::getLevelData(int level) const {
    const std::vector<LevelProgress> found = getUnlockedLevels(level, level);
    return found.empty() ? std::nullopt : std::optional{found.front()};
}

int SavedLevels::bestScore(int level) const {
    return getLevelData(level).value_or(LevelProgress{}).playerScore;
}

StarBonus SavedLevels::isPlayerGotBonus(int first, int last, int threshold) const {
    int stars = 0;
    for (const LevelProgress& level : getUnlockedLevels(first, last)) {
        stars += std::min(level.playerRating, mostStars);
    }
    return {.gotBonus = stars >= threshold, .sumOfStars = stars};
}

std::int64_t SavedLevels::calculatePlayerScore(int first, int last) const {
    std::int64_t score = 0;
    for (const LevelProgress& level : getUnlockedLevels(first, last)) score += level.playerScore;
    return score;
}

SavedLevels LevelConfig::readLevels() const {
    return SavedLevels{textOf(levelsFile)};
}

std::vector<LevelProgress> LevelConfig::getUnlockedLevels(int first, int last) const {
    return readLevels().getUnlockedLevels(first, last);
}

std::optional<LevelProgress> LevelConfig::getLevelData(int level) const {
    return readLevels().getLevelData(level);
}

int LevelConfig::bestScore(int level) const {
    return readLevels().bestScore(level);
}

StarBonus LevelConfig::isPlayerGotBonus(int first, int last, int threshold) const {
    return readLevels().isPlayerGotBonus(first, last, threshold);
}

std::int64_t LevelConfig::calculatePlayerScore(int first, int last) const {
    return readLevels().calculatePlayerScore(first, last);
}

void LevelConfig::unlockStage(int stage) {
    if (getUnlockedStages() < stage) store(stagesFile, std::to_string(stage));
}

int LevelConfig::getUnlockedStages() const {
    return std::max(wholeNumber(textOf(stagesFile)).value_or(1), 1);
}

GameSettings LevelConfig::getGameSettings() const {
    const std::string text = textOf(settingsFile);
    std::vector<std::string_view> lines = split(text, '\n');
    lines.resize(2);
    return {.effects = wholeNumber(lines[0]) == 1, .music = wholeNumber(lines[1]) == 1};
}

void LevelConfig::updateGameSettings(GameSettings settings) {
    store(settingsFile, std::string{settings.effects ? "1\n" : "0\n"} + (settings.music ? "1\n" : "0\n"));
}

int LevelConfig::getEndlessHighScore() const {
    return wholeNumber(textOf(endlessFile)).value_or(0);
}

EndlessHighScoreResult LevelConfig::updateEndlessHighScore(int score) {
    const int best = getEndlessHighScore();
    if (score <= best) return {.HighScore = best};
    store(endlessFile, std::to_string(score));
    return {.HighScore = score, .newHighScore = true};
}

std::string LevelConfig::getLinks() const {
    return textOf(linksFile);
}

std::string LevelConfig::textOf(std::string_view file) const {
    if (const std::optional<Folder::Beginning> save = documents_.readSave(file)) return save->text;
    return documents_.holds(file) ? "" : firstText(file);
}

std::string LevelConfig::firstText(std::string_view file) const {
    if (file == stagesFile) return "1";
    if (file == levelsFile) return firstLevels(openLevels_);
    if (file == settingsFile) return "1\n1\n";
    if (file == endlessFile) return "0";
    return "";
}

void LevelConfig::store(std::string_view file, std::string_view content) {
    if (!documents_.write(file, content)) saveFailed();
}

void LevelConfig::storeIfBetter(LevelProgress result) {
    const std::optional<std::string> newText =
        textWithRecord(documents_, levelsFile, lineOf(result), [&result](std::string_view line) {
            const std::optional<LevelProgress> level = readLine(line);
            if (!level) return RecordLine::damaged;
            if (level->levelNumber != result.levelNumber) return RecordLine::other;
            return level->playerScore >= result.playerScore ? RecordLine::better : RecordLine::worse;
        });
    if (newText) store(levelsFile, *newText);
}

}  // namespace zandor
