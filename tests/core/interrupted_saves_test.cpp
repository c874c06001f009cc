/*
 * Checks that saves stay whole when a process is killed in mid-write, when the disk fills up and
 * when two games write at once. The harm is done in a forked child that shares the scratch folder,
 * and the parent then reads what is left. Saving goes in numbered rounds, so a file's content
 * tells which round wrote it. After a disturbed round the parent saves the same round itself,
 * which makes it the old state of the next.
 */
#include <array>
#include <csignal>
#include <map>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/game/level_config.h"
#include "platform/display/touch_router.h"
#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/random.h"
#include "platform/social/social_client.h"
#include "platform/time/clock.h"

namespace zandor {
namespace {

using testing::AnyOf;

/// The saves of one run of the game.
struct GameRun {
    explicit GameRun(const std::filesystem::path& folder) : documents(folder) {}

    /// Every round of saving changes every file.
    void save(int round) {
        // Bests and stages are replaced only by higher values, so rounds must rise for these files
        // to change. The effects setting flips between odd and even rounds instead.
        saves.updateLevelData({2, round, 1});
        saves.unlockStage(round);
        saves.updateGameSettings({.effects = round % 2 == 1, .music = true});
        saves.updateEndlessHighScore(round);
        social.setHighScore("board", round);
    }

    // Declared first, because the saves and the social client are built on it.
    Folder documents;
    LevelConfig saves{documents};
    Node stage;
    Clock clock;
    TouchRouter touches;
    SocialClient social{documents, stage, clock, touches};
};

class InterruptedSaves : public testing::Test {
protected:
    InterruptedSaves() {
        // The rounds change level 2, so the lines on either side show whether a rewrite harms its
        // neighbours.
        documents.write("Levels.txt", "1:14:2\n2:0:0\n3:22:3\n");
        save(firstRound);
    }

    void save(int round) { run->save(round); }

    // The whole content expected of each file: after round 1001 level 2 reads 2:1001:1 and the
    // effects are on, as 1001 is odd.
    static std::map<std::string, std::string> filesAfter(int round) {
        const std::string number = std::to_string(round);
        return {{"Levels.txt", "1:14:2\n2:" + number + ":1\n3:22:3\n"},
                {"Stages.txt", number},
                {"Settings.txt", std::to_string(round % 2) + "\n1\n"},
                {"Endless.txt", number},
                {"Social.txt", "board " + number + "\n"}};
    }

    void expectOldOrNew(int round) const {
        // Each file is judged by itself, since a round cut short may leave some files new and
        // others old.
        for (const auto& [file, old] : filesAfter(round - 1)) {
            EXPECT_THAT(documents.read(file), AnyOf(old, filesAfter(round).at(file))) << file;
        }
    }

    [[nodiscard]] bool holdsDrafts() const {
        return std::ranges::any_of(
            std::filesystem::directory_iterator{scratch.path()}, [](const auto& entry) {
                return entry.path().filename().string().find(".zandor-draft-") != std::string::npos;
            });
    }

    static pid_t inAnotherProcess(const std::function<void()>& work) {
        const pid_t child = ::fork();
        if (child < 0) throw std::system_error(errno, std::generic_category());
        if (child > 0) return child;
        // The child must leave here. If it returned, it would run the rest of the test and the
        // fixture's destructors as a second copy of the parent.
        work();
        std::_Exit(0);
    }

    static bool endsWell(pid_t child) {
        int status = 0;
        // A status of 0 means a normal exit with code 0, so a child ended by a signal counts as
        // not having ended well. The wait also keeps dead children from piling up.
        return ::waitpid(child, &status, 0) == child && status == 0;
    }

    // Four digits from the start keep Levels.txt at 23 bytes throughout the test of the full disk.
    static constexpr int firstRound = 1000;

    // Comes before its users, so that it outlives the folder and the run.
    TemporaryFolder scratch;
    Folder documents{scratch.path()};
    std::unique_ptr<GameRun> run = std::make_unique<GameRun>(scratch.path());
};

TEST_F(InterruptedSaves, AKillLeavesEveryFileOldOrNewAndNoDraftForLong) {
    Random random{1};
    std::chrono::duration<double> reach = 1ms;
    int round = firstRound;
    // Only a kill that leaves a draft behind counts, so the number of rounds isn't fixed. A
    // failure ends the loop early.
    for (int killsInMidWrite = 0; killsInMidWrite < 500 && !HasFailure();) {
        ++round;
        const pid_t child = inAnotherProcess([&] { save(round); });
        // The wait is a random part of the reach. The reach shrinks by a fifth when the child
        // finished first and grows by 2% when it was killed, so one finish undoes about eleven
        // kills.
        std::this_thread::sleep_for(reach * random.real(0, 1));
        ::kill(child, SIGKILL);
        // The kills spread over the whole of a round, however fast the disk is.
        reach *= endsWell(child) ? 0.8 : 1.02;

        expectOldOrNew(round);
        if (holdsDrafts()) ++killsInMidWrite;
        // Brings all files up to this round, or the next check would take the wrong round for the
        // old one.
        save(round);
        // The next start clears away what was left.
        run = std::make_unique<GameRun>(scratch.path());
        EXPECT_TRUE(run->saves.canBeSaved() && run->social.canBeSaved());
        EXPECT_FALSE(holdsDrafts());
    }
}

TEST_F(InterruptedSaves, ADiskThatFillsUpAtAnyByteLeavesEveryFileOldOrNew) {
    int round = firstRound;
    // Levels.txt has 23 bytes, so the room goes from 0 to 22 and that file never fits. Shorter
    // ones such as Settings.txt, with 4 bytes, do fit from some point on.
    for (rlim_t room = 0; room < filesAfter(round).at("Levels.txt").size(); ++room) {
        ++round;
        EXPECT_TRUE(endsWell(inAnotherProcess([&] {
            const rlimit limit{room, room};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Going over the limit would otherwise kill the child by a signal; ignored, it makes
            // the write fail with an error that the game can handle. Both settings end with the
            // child.
            std::signal(SIGXFSZ, SIG_IGN);
            std::cerr.setstate(std::ios::failbit);
            save(round);
        })));
        expectOldOrNew(round);
        EXPECT_EQ(run->saves.bestScore(2), round - 1);
        EXPECT_FALSE(holdsDrafts());
        save(round);
    }
}

TEST_F(InterruptedSaves, AFullDiskIsToldByTheCheckAtStartWhetherTheSavesAreThereOrNot) {
    const auto startOnAFullDisk = [](const std::filesystem::path& folder) {
        const rlimit full{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &full);
        std::signal(SIGXFSZ, SIG_IGN);
        std::cerr.setstate(std::ios::failbit);
        GameRun game{folder};
        game.saves.createGameFiles("Linux");
        // The exit code carries both answers: 1 for the levels, 2 for the social records, 3 for
        // both.
        std::_Exit((game.saves.canBeSaved() ? 0 : 1) + (game.social.canBeSaved() ? 0 : 2));
    };
    // The records are made by the first of them, and need no room until then.
    EXPECT_EXIT(startOnAFullDisk(scratch.path()), testing::ExitedWithCode(3), "");
    const TemporaryFolder empty;
    // In an empty folder there is no social file to rewrite, so only the levels report the full
    // disk.
    EXPECT_EXIT(startOnAFullDisk(empty.path()), testing::ExitedWithCode(1), "");
    EXPECT_FALSE(holdsDrafts());
    EXPECT_EQ(run->saves.bestScore(2), firstRound);
}

TEST_F(InterruptedSaves, TwoGamesThatSaveAtOnceNeverMixTheirFiles) {
    const auto writing = [this](const std::string& content) {
        return inAnotherProcess([&] {
            for (int i = 0; i < 100; ++i) {
                if (!documents.write("Stages.txt", content)) std::_Exit(1);
            }
        });
    };
    // The contents differ in length, so a short write over a longer file would show, for instance
    // as 32.
    const pid_t first = writing("3");
    const pid_t second = writing("22");
    EXPECT_TRUE(endsWell(first));
    EXPECT_TRUE(endsWell(second));
    EXPECT_THAT(documents.read("Stages.txt"), AnyOf("3", "22"));
}

TEST_F(InterruptedSaves, TwoGamesThatWinAlternateLevelsLoseNoWin) {
    constexpr int levels = 19;
    for (int trial = 0; trial < 10; ++trial) {
        documents.write("Levels.txt", "1:0:0\n");
        // The two start together, at a word from this process.
        std::array<int, 2> start{};
        ASSERT_EQ(::pipe(start.data()), 0);
        // One process wins the odd levels and the other the even ones, and each opens the level
        // that the other one wins. If either wrote back a list read before the other's save, a win
        // would be missing or reset to 0.
        const auto winning = [&](int first) {
            return inAnotherProcess([&] {
                char go = 0;
                // Waits until the parent writes; of its two bytes each child takes one. The game
                // is built after that, so the starts overlap too.
                if (::read(start[0], &go, 1) != 1) std::_Exit(2);
                GameRun game{scratch.path()};
                for (int level = first; level <= levels; level += 2) {
                    game.saves.updateLevelData({level, 100 + level, 1 + level % 3});
                    game.saves.saveNewLevel(level + 1);
                }
            });
        };
        const pid_t odd = winning(1);
        const pid_t even = winning(2);
        ASSERT_EQ(::write(start[1], "gg", 2), 2);
        ::close(start[0]);
        ::close(start[1]);
        ASSERT_TRUE(endsWell(odd) && endsWell(even));

        const SavedLevels saved = run->saves.readLevels();
        for (int level = 1; level <= levels; ++level) {
            // Level 5, for example, must hold 105 points and 3 stars, as 5 % 3 is 2.
            EXPECT_EQ(saved.getLevelData(level), (LevelProgress{level, 100 + level, 1 + level % 3}))
                << "trial " << trial << ", level " << level;
        }
        // Level 20 was opened by the win of level 19 and played by neither.
        ASSERT_EQ(saved.getLevelData(levels + 1), (LevelProgress{levels + 1, 0, 0})) << "trial " << trial;
    }
}

}  // namespace
}  // namespace zandor
