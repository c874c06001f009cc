/*
 * Writes the same arbitrary text to all four save files, then wins a level, unlocks more and
 * changes settings, and aborts as soon as a result is lost or another one altered.
 */
#include "core/game/level_config.h"
#include "core/game/levelsdata.h"
#include "fuzz_target.h"
#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"

/// Whatever the files hold, a new result is kept and costs no other.
void zandor::fuzz(std::string_view text) {
    // One folder serves every run, and each run overwrites all four files.
    static const TemporaryFolder scratch;
    const Folder documents{scratch.path()};
    for (const char* file : {"Stages.txt", "Levels.txt", "Settings.txt", "Endless.txt"}) {
        documents.write(file, text);
    }
    LevelConfig saves{documents};

    // Read before the win, to be compared after it.
    const std::vector<LevelProgress> others = saves.readLevels().getUnlockedLevels(2, lastLevel);
    saves.updateLevelData({1, 50, 2});
    const SavedLevels won = saves.readLevels();
    require(won.getUnlockedLevels(2, lastLevel) == others);
    // Not exactly 50, as the text may already hold a better score.
    require(won.calculatePlayerScore(1, lastLevel) >= 50);
    require(won.isPlayerGotBonus(1, levelsPerStage, starsForBonus).sumOfStars <= starsPerStage);
    saves.saveNewLevel(2);
    require(saves.readLevels().getLevelData(2).has_value());

    saves.unlockStage(2);
    require(saves.getUnlockedStages() >= 2);
    require(saves.updateEndlessHighScore(50).HighScore == saves.getEndlessHighScore());
    saves.updateGameSettings(saves.getGameSettings());
}
