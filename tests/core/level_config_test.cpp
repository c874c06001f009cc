/*
 * Checks the text files that hold levels, stages, settings and the endless best, by writing raw
 * content and comparing what is read or rewritten. The tests run from a first start through better
 * and worse scores to damaged, oversized, missing and unwritable files. Reads fall back to
 * defaults, while a save that can't be written raises a signal that the tests count. The platform
 * given to createGameFiles decides how many levels are open, and is remembered for later rewrites.
 */
#include "core/game/level_config.h"

#include <gmock/gmock.h>

#include "core/game/levelsdata.h"
#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/files/text_fields.h"

namespace zandor {
namespace {

using testing::ElementsAre;

class Saves : public testing::Test {
protected:
    TemporaryFolder scratch;
    Folder documents{scratch.path()};
    LevelConfig saves{documents};
};

TEST(TextFields, EmptyPiecesCountOnlyInTheMiddle) {
    EXPECT_THAT(split("\na\n\nb\n", '\n'), ElementsAre("a", "", "b"));
    // Two separators in front make two empty pieces, of which only the first is dropped.
    EXPECT_THAT(split("::a", ':'), ElementsAre("", "a"));
    EXPECT_THAT(split("", ':'), ElementsAre());
}

TEST_F(Saves, AFirstStartMakesTheDefaultsAndALaterOneLeavesThemAlone) {
    saves.createGameFiles("Linux");
    EXPECT_EQ(documents.read("Stages.txt"), "1");
    EXPECT_EQ(documents.read("Levels.txt"), "1:0:0\n");
    EXPECT_EQ(documents.read("Settings.txt"), "1\n1\n");
    EXPECT_EQ(documents.read("Endless.txt"), "0");

    // An empty file still exists, so a later start leaves it alone; only a missing one is made
    // again.
    documents.write("Levels.txt", "");
    saves.createGameFiles("Linux");
    EXPECT_EQ(documents.read("Levels.txt"), "");

    documents.remove("Levels.txt");
    saves.createGameFiles("Android");
    EXPECT_TRUE(saves.readLevels().getLevelData(15));
    EXPECT_FALSE(saves.readLevels().getLevelData(16));
}

TEST_F(Saves, OnlyABetterScoreIsKeptAndItBringsItsOwnStars) {
    documents.write("Levels.txt", "1:14:2\n2:22:3\n");
    // An equal score changes nothing, so the 3 stars aren't lowered to 1. Opening a level that is
    // already listed keeps its result.
    saves.updateLevelData({2, 22, 1});
    saves.saveNewLevel(2);
    EXPECT_EQ(documents.read("Levels.txt"), "1:14:2\n2:22:3\n");

    // The better score replaces the whole result, even though its 2 stars are fewer than the 3
    // before.
    saves.updateLevelData({2, 30, 2});
    saves.saveNewLevel(3);
    EXPECT_EQ(documents.read("Levels.txt"), "1:14:2\n2:30:2\n3:0:0\n");
    // The points are 14 + 30 + 0. The stars from level 1 on are 2 + 2 + 0 and reach the 4 asked
    // for; from level 2 on there are only 2.
    EXPECT_EQ(saves.readLevels().calculatePlayerScore(1, 20), 44);
    EXPECT_TRUE(saves.readLevels().isPlayerGotBonus(1, 20, 4).gotBonus);
    EXPECT_FALSE(saves.readLevels().isPlayerGotBonus(2, 20, 4).gotBonus);
}

TEST_F(Saves, ADamagedLineCostsOnlyItsOwnLevelAndIsKept) {
    // The level 3 score doesn't fit an int. A carriage return at a line's end does no harm, nor
    // does the missing line end of the last.
    documents.write("Levels.txt", "1:14:2\n2:x\n\n3:99999999999:1\n4:40:3\r\n5:0:0");
    EXPECT_FALSE(saves.readLevels().getLevelData(2));
    EXPECT_FALSE(saves.readLevels().getLevelData(3));
    EXPECT_EQ(saves.readLevels().getLevelData(4), (LevelProgress{4, 40, 3}));

    saves.updateLevelData({5, 7, 1});
    // Level 2 can't be read and so counts as not listed: it is added at the end, and its damaged
    // line stays where it was.
    saves.saveNewLevel(2);
    EXPECT_EQ(documents.read("Levels.txt"), "1:14:2\n2:x\n\n3:99999999999:1\n4:40:3\r\n5:7:1\n2:0:0\n");
}

TEST_F(Saves, AFileFarLargerThanAnySaveKeepsTheLevelsAtItsStartAndAWinIsReadAgain) {
    // Twice the largest size puts level 4 beyond the part that is read.
    const std::string padding(2 * largestSave, '\n');
    documents.write("Levels.txt", "1:14:2\n2:x\n3:0:0\n" + padding + "4:99:3\n");
    EXPECT_EQ(saves.readLevels().getLevelData(3), (LevelProgress{3, 0, 0}));
    EXPECT_FALSE(saves.readLevels().getLevelData(4));

    saves.updateLevelData({3, 20, 1});
    saves.saveNewLevel(4);
    ASSERT_TRUE(saves.readLevels().getLevelData(4));
    // Here the rewrite holds only the levels that were read, so the damaged line and the padding
    // are gone and level 4 starts again at 0.
    EXPECT_EQ(documents.read("Levels.txt"), "1:14:2\n3:20:1\n4:0:0\n");
}

TEST_F(Saves, HugeNumbersDoNotOverflowTheSums) {
    documents.write("Levels.txt", "1:2147483647:2147483647\n2:2147483647:2147483647\n");
    // Twice 2147483647 needs more than a signed 32-bit sum. Stars count as at most 3 a level,
    // which makes 6 for the two.
    EXPECT_EQ(saves.readLevels().calculatePlayerScore(1, 60), 4294967294);
    EXPECT_EQ(saves.readLevels().isPlayerGotBonus(1, 20, 55).sumOfStars, 6);
}

TEST_F(Saves, JunkReadsAsANewPlayerWithTheSoundOff) {
    for (const char* file : {"Stages.txt", "Settings.txt", "Endless.txt"}) documents.write(file, "-\xff");
    EXPECT_EQ(saves.getUnlockedStages(), 1);
    EXPECT_EQ(saves.getEndlessHighScore(), 0);
    EXPECT_FALSE(saves.getGameSettings().effects || saves.getGameSettings().music);
}

TEST(SavesThatCannotBeWritten, ReadAsAFirstStartAndTellEveryLoss) {
    const TemporaryFolder scratch;
    Folder{scratch.path()}.write("file", "");
    // A plain file stands where a folder would be needed, so no write below it can succeed.
    const Folder documents{scratch.path() / "file" / "saves"};
    LevelConfig saves{documents};
    int losses = 0;
    saves.saveFailed.connect([&] { ++losses; });

    saves.createGameFiles("Android");
    // One loss for each of the four files that a first start makes.
    EXPECT_EQ(losses, 4);
    EXPECT_FALSE(saves.canBeSaved());
    EXPECT_TRUE(saves.getGameSettings().effects && saves.getGameSettings().music);
    EXPECT_TRUE(saves.readLevels().getLevelData(15));
    EXPECT_FALSE(saves.readLevels().getLevelData(16));
    saves.updateGameSettings({});
    saves.updateLevelData({1, 30, 2});
    // The settings and the level result add one loss each to the four.
    EXPECT_EQ(losses, 6);
}

TEST(SavesThatCannotBeWritten, ASaveThatCannotBeRewrittenInMidGameIsTold) {
    const TemporaryFolder scratch;
    const Folder documents{scratch.path()};
    LevelConfig saves{documents};
    saves.createGameFiles("Linux");
    int losses = 0;
    saves.saveFailed.connect([&] { ++losses; });
    documents.remove("Levels.txt");
    // A folder can't be replaced by a file, and the link to a device is refused as well, so
    // neither save has a regular file to rewrite.
    std::filesystem::create_directory(documents.pathOf("Levels.txt"));
    documents.remove("Stages.txt");
    std::filesystem::create_symlink("/dev/null", documents.pathOf("Stages.txt"));

    testing::internal::CaptureStderr();
    saves.updateLevelData({1, 30, 2});
    saves.saveNewLevel(2);
    saves.unlockStage(2);
    // The two level saves and the stage are told one by one, though the first two fail for the
    // same reason.
    EXPECT_EQ(losses, 3);
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::AllOf(testing::HasSubstr(documents.pathOf("Levels.txt").string() + ": Is a directory"),
                       testing::HasSubstr(documents.pathOf("Stages.txt").string() + ": /dev/null")));
    // No draft may be left inside the folder that took the file's name.
    EXPECT_TRUE(is_empty(documents.pathOf("Levels.txt")));
}

TEST_F(Saves, ASaveRemovedInMidGameIsRewrittenFromWhatAFirstStartWrites) {
    for (const auto& [platform, open] : {std::pair{"Linux", 1}, {"Android", 15}}) {
        saves.createGameFiles(platform);
        for (const char* file : {"Levels.txt", "Stages.txt", "Endless.txt"}) documents.remove(file);
        saves.updateLevelData({5, 30, 2});
        saves.saveNewLevel(6);
        // Stage 1 and a best of 0 are no better than the defaults, so neither file is written
        // again, as checked below.
        saves.unlockStage(1);
        saves.updateEndlessHighScore(0);

        // The levels that a first start opens, and the one won and the next.
        const SavedLevels saved = saves.readLevels();
        for (int level = 1; level <= lastLevel; ++level) {
            // The win is looked at first, because on Android level 5 is also among the 15 open
            // from the start.
            const std::optional<LevelProgress> expected =
                level == 5                    ? std::optional{LevelProgress{5, 30, 2}}
                : level <= open || level == 6 ? std::optional{LevelProgress{.levelNumber = level}}
                                              : std::nullopt;
            EXPECT_EQ(saved.getLevelData(level), expected) << platform << ", level " << level;
        }
        EXPECT_FALSE(documents.holds("Stages.txt") || documents.holds("Endless.txt")) << platform;
        // Otherwise the next platform would find this list and not make its own.
        documents.remove("Levels.txt");
    }
}

TEST_F(Saves, TheStageAndTheEndlessBestNeverGoDown) {
    saves.unlockStage(3);
    saves.unlockStage(2);
    EXPECT_EQ(documents.read("Stages.txt"), "3");

    EXPECT_TRUE(saves.updateEndlessHighScore(40).newHighScore);
    // Equalling the best isn't a new best, and a lower score gets the standing 40 back.
    EXPECT_FALSE(saves.updateEndlessHighScore(40).newHighScore);
    EXPECT_EQ(saves.updateEndlessHighScore(7).HighScore, 40);
    EXPECT_EQ(documents.read("Endless.txt"), "40");
}

}  // namespace
}  // namespace zandor
