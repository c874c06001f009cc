/*
 * Keeps the player's progress in four small text files and turns their text into levels, stages,
 * settings and the endless best. Reads go through `textOf`, which puts the text of a first start
 * in place of a missing file. Writes go through the two `store` overloads, which raise
 * `saveFailed` when the folder refuses. Updates that depend on the old content decide inside a
 * rewrite, on the text as it is at that moment, since another game may share the folder.
 * `SavedLevels` is a copy taken at one reading and does not follow later writes.
 */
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

// Needs three whole numbers, as in "3:120:2" for level 3, score 120 and 2 stars. Fields after the
// third are ignored.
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

// Text that is no number, and numbers below 1, give stage 1, so at least one stage is open.
int stageIn(std::string_view text) {
    return std::max(wholeNumber(text).value_or(1), 1);
}

int endlessBestIn(std::string_view text) {
    return wholeNumber(text).value_or(0);
}

}  // namespace

void LevelConfig::createGameFiles(std::string_view platformName) {
    // Must be set before the loop, because `savedIn` builds the first level list from it.
    openLevels_ = platformName == "Android" || platformName == "Win" ? 15 : 1;
    for (const std::string_view file : saveFiles) {
        if (documents_.holds(file)) continue;
        store(file, [&](const std::optional<Folder::Beginning>& now) -> std::optional<std::string> {
            if (now) return std::nullopt;  // Another game has just made it.
            return savedIn(file, now).text;
        });
    }
}

bool LevelConfig::canBeSaved() const {
    // Every file is tried, so that each that cannot be written is told, with room for what it holds.
    return std::ranges::count_if(saveFiles, [this](std::string_view file) {
               return !documents_.canWrite(file, textOf(file).size());
           }) == 0;
}

// Goes by the score like any result, so a level already stored with at least the default score
// keeps its line.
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
        // The first readable line of a level wins: "3:100:2" followed by "3:250:3" keeps 100. A
        // damaged line never reaches the set, so it cannot block a good one after it.
        if (level && seen.insert(level->levelNumber).second) levels_.push_back(*level);
    }
}

// Both bounds are included, and the levels keep the order of the file.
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
    // A level without a line gives the default score.
    return getLevelData(level).value_or(LevelProgress{}).playerScore;
}

StarBonus SavedLevels::isPlayerGotBonus(int first, int last, int threshold) const {
    int stars = 0;
    for (const LevelProgress& level : getUnlockedLevels(first, last)) {
        stars += std::min(level.playerRating, mostStars);
    }
    // Reaching the threshold exactly is enough: 12 stars against 12 earn the bonus.
    return {.gotBonus = stars >= threshold, .sumOfStars = stars};
}

std::int64_t SavedLevels::calculatePlayerScore(int first, int last) const {
    // Summed in 64 bits, so that many large scores do not overflow an `int`.
    std::int64_t score = 0;
    for (const LevelProgress& level : getUnlockedLevels(first, last)) score += level.playerScore;
    return score;
}

SavedLevels LevelConfig::readLevels() const {
    return SavedLevels{textOf(levelsFile)};
}

void LevelConfig::unlockStage(int stage) {
    store(stagesFile, [&](const std::optional<Folder::Beginning>& now) -> std::optional<std::string> {
        // The stored stage only rises: with 3 in the file, unlocking 2 or 3 leaves it alone, and 4
        // replaces it.
        if (stageIn(savedIn(stagesFile, now).text) >= stage) return std::nullopt;
        return std::to_string(stage);
    });
}

int LevelConfig::getUnlockedStages() const {
    return stageIn(textOf(stagesFile));
}

GameSettings LevelConfig::getGameSettings() const {
    const std::string text = textOf(settingsFile);
    std::vector<std::string_view> lines = split(text, '\n');
    // Makes sure that both lines exist, even in a short file, and drops whatever follows them. A
    // setting is on only if its line reads as 1.
    lines.resize(2);
    return {.effects = wholeNumber(lines[0]) == 1, .music = wholeNumber(lines[1]) == 1};
}

void LevelConfig::updateGameSettings(GameSettings settings) {
    store(settingsFile, std::string{settings.effects ? "1\n" : "0\n"} + (settings.music ? "1\n" : "0\n"));
}

int LevelConfig::getEndlessHighScore() const {
    return endlessBestIn(textOf(endlessFile));
}

EndlessHighScoreResult LevelConfig::updateEndlessHighScore(int score) {
    const auto against = [score](int best) {
        // Equalling the best is not a new high score.
        if (score <= best) return EndlessHighScoreResult{.HighScore = best};
        return EndlessHighScoreResult{.HighScore = score, .newHighScore = true};
    };
    // As the file reads now, and again as it is rewritten, should another game have stored a best meanwhile.
    EndlessHighScoreResult result = against(getEndlessHighScore());
    store(endlessFile, [&](const std::optional<Folder::Beginning>& now) -> std::optional<std::string> {
        // Replaces the earlier verdict. If 70 beat a best of 60, but another game has stored 80
        // since, the result becomes 80 with no new high score, and nothing is written.
        result = against(endlessBestIn(savedIn(endlessFile, now).text));
        if (!result.newHighScore) return std::nullopt;
        return std::to_string(score);
    });
    return result;
}

std::string LevelConfig::getLinks() const {
    return textOf(linksFile);
}

// Gives the saved text if it can be read, nothing if the file is there but unreadable, and the
// first text if it is missing.
std::string LevelConfig::textOf(std::string_view file) const {
    const std::optional<Folder::Beginning> save = documents_.readSave(file);
    if (!save && documents_.holds(file)) return "";  // There, but it cannot be read.
    return savedIn(file, save).text;
}

Folder::Beginning LevelConfig::savedIn(std::string_view file,
                                       const std::optional<Folder::Beginning>& now) const {
    // What the file holds goes before the defaults below, which are also what `createGameFiles`
    // writes.
    if (now) return *now;
    if (file == stagesFile) return {.text = "1"};
    if (file == levelsFile) return {.text = firstLevels(openLevels_)};
    if (file == settingsFile) return {.text = "1\n1\n"};
    if (file == endlessFile) return {.text = "0"};
    return {};
}

void LevelConfig::store(std::string_view file, std::string_view content) {
    if (!documents_.write(file, content)) saveFailed();
}

void LevelConfig::store(std::string_view file, const Folder::Rewrite& rewrite) {
    if (!documents_.rewrite(file, rewrite)) saveFailed();
}

// Sorts each stored line against the new result while the file is being rewritten, so a line
// another game has just added is seen too.
void LevelConfig::storeIfBetter(LevelProgress result) {
    store(levelsFile, [&](const std::optional<Folder::Beginning>& now) {
        return textWithRecord(savedIn(levelsFile, now), lineOf(result), [&result](std::string_view line) {
            const std::optional<LevelProgress> level = readLine(line);
            if (!level) return RecordLine::damaged;
            if (level->levelNumber != result.levelNumber) return RecordLine::other;
            // A tie counts for the stored line: against a stored 120, a new 120 finds it better,
            // and 121 finds it worse. The stars play no part.
            return level->playerScore >= result.playerScore ? RecordLine::better : RecordLine::worse;
        });
    });
}

}  // namespace zandor
