#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder.h"
#include "platform/signal.h"

namespace zandor {

/// The best result of an unlocked level.
struct LevelProgress {
    int levelNumber = 0;
    int playerScore = 0;
    int playerRating = 0;

    friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

struct StarBonus {
    bool gotBonus = false;
    int sumOfStars = 0;
};

struct GameSettings {
    bool effects = false;
    bool music = false;
};

struct EndlessHighScoreResult {
    int HighScore = 0;
    bool newHighScore = false;
};

/// The unlocked levels as one reading of their file found them, for a scene that asks about many.
class SavedLevels {
public:
    explicit SavedLevels(std::string_view text);

    [[nodiscard]] std::vector<LevelProgress> getUnlockedLevels(int first, int last) const;
    /// None for a locked level.
    [[nodiscard]] std::optional<LevelProgress> getLevelData(int level) const;
    [[nodiscard]] int bestScore(int level) const;
    [[nodiscard]] StarBonus isPlayerGotBonus(int first, int last, int threshold) const;
    [[nodiscard]] std::int64_t calculatePlayerScore(int first, int last) const;

private:
    /// The first line of each level, in the order of the file.
    std::vector<LevelProgress> levels_;
};

/// The save files. Nothing is cached, so they are the only copy of the player's progress, and a change
/// reads its file and writes it back in one step, which another game on the same folder cannot split.
/// Whatever they hold, readers skip what they cannot read and writers keep it; but of a file far larger
/// than the game writes, only the start is read, and a writer keeps only the levels in it. A missing file
/// reads as a first start makes it, for readers and writers alike, so a folder that cannot hold them still
/// lets the game play, and a save removed in mid-game loses nothing that a first start would have had.
class LevelConfig {
public:
    static constexpr std::string_view linksFile = "LinksFile.txt";

    explicit LevelConfig(const Folder& documents) : documents_(documents) {}

    /// Makes the files that are missing. Some platforms start with fifteen levels unlocked.
    void createGameFiles(std::string_view platformName);
    /// Whether every file can be written now. Each that cannot is told on standard error.
    [[nodiscard]] bool canBeSaved() const;

    /// Unlocks a level, unless it is unlocked already.
    void saveNewLevel(int level);
    /// Keeps the result only if its score beats the stored one.
    void updateLevelData(LevelProgress result);
    /// Reads the levels' file once, for as many questions as a scene asks of it.
    [[nodiscard]] SavedLevels readLevels() const;
    [[nodiscard]] int bestScore(int level) const { return readLevels().bestScore(level); }

    void unlockStage(int stage);
    [[nodiscard]] int getUnlockedStages() const;

    [[nodiscard]] GameSettings getGameSettings() const;
    void updateGameSettings(GameSettings settings);

    [[nodiscard]] int getEndlessHighScore() const;
    EndlessHighScoreResult updateEndlessHighScore(int score);

    [[nodiscard]] std::string getLinks() const;

    /// A file could not be written, and that progress is lost.
    Signal<> saveFailed;

private:
    /// What the readers find in the file.
    [[nodiscard]] std::string textOf(std::string_view file) const;
    /// What the file holds for the game, given what it holds now: a missing one holds what a first start
    /// writes in it.
    [[nodiscard]] Folder::Beginning savedIn(std::string_view file,
                                            const std::optional<Folder::Beginning>& now) const;
    void store(std::string_view file, std::string_view content);
    void store(std::string_view file, const Folder::Rewrite& rewrite);
    void storeIfBetter(LevelProgress result);

    const Folder& documents_;
    int openLevels_ = 1;
};

}  // namespace zandor
