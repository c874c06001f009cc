#include "platform/files/folder.h"

#include <csignal>
#include <cstdlib>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/temporary_folder.h"

namespace zandor {
namespace {

/// Ends the process once it has tried to write more than the disk takes: by a signal in mid-write, or
/// with the status 1 when the write has failed.
void writeOnAFullDisk(const Folder& folder, void (*onSignal)(int)) {
    const rlimit room{1000, 1000};
    const rlimit noCoreDump{};
    ::setrlimit(RLIMIT_FSIZE, &room);
    ::setrlimit(RLIMIT_CORE, &noCoreDump);
    std::signal(SIGXFSZ, onSignal);
    std::_Exit(folder.write("save", std::string(2000, 'x')) ? 0 : 1);
}

/// Goes on as a player, for whom permissions count: an administrator writes through them.
void withoutPrivileges(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    constexpr uid_t nobody = 65534;
    ::lchown(folder.c_str(), nobody, nobody);
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        ::lchown(entry.path().c_str(), nobody, nobody);
    }
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) std::_Exit(2);
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

TEST(Folder, IsMadeByItsFirstFileAndReplacesFilesWhole) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path() / "not" / "yet"};
    EXPECT_EQ(folder.read("save"), std::nullopt);

    for (const std::string& content : {std::string(10000, 'x'), std::string{"short\r\n"}, std::string{}}) {
        EXPECT_TRUE(folder.write("save", content));
        EXPECT_EQ(folder.read("save"), content);
    }
    folder.remove("save");
    EXPECT_TRUE(is_empty(folder.pathOf("")));
}

TEST(FolderDeathTest, KeepsTheOldContentThroughAFullDiskOrACrash) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path()};
    folder.write("save", "old");

    EXPECT_EXIT(writeOnAFullDisk(folder, SIG_IGN), testing::ExitedWithCode(1), "cannot write .*save");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator{temporary.path()}), 1);
    EXPECT_EXIT(writeOnAFullDisk(folder, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(folder.read("save"), "old");
}

TEST(Folder, ReadsARegularFileThroughALinkAndNothingElse) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path()};
    folder.write("save", "kept");
    std::filesystem::create_symlink(folder.pathOf("save"), folder.pathOf("link"));
    EXPECT_EQ(folder.read("link"), "kept");

    std::filesystem::create_symlink("/dev/zero", folder.pathOf("endless"));
    std::filesystem::create_directory(folder.pathOf("folder"));
    ASSERT_EQ(::mkfifo(folder.pathOf("pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "endless", "folder"}) {
        auto reading =
            std::async(std::launch::async, [&] { return folder.readBeginning(name, largestSave); });
        const bool heldUp = reading.wait_for(std::chrono::seconds{5}) == std::future_status::timeout;
        // A pipe that holds up its reader is let go, so that the failure is told and not waited for.
        if (heldUp) ::close(::open(folder.pathOf(name).c_str(), O_WRONLY | O_NONBLOCK));
        EXPECT_FALSE(heldUp) << name;
        EXPECT_FALSE(reading.get()) << name;
    }
}

TEST(Folder, ReadsOnlyTheWholeLinesWithinABound) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path()};
    struct Case {
        std::string content;
        std::string text;
        bool whole;
    };
    for (const auto& [content, text, whole] : {
             Case{"ab\ncd\n", "ab\ncd\n", true},
             Case{"ab\ncdefgh", "ab\ncdefgh", true},
             Case{"ab\ncdefgh\n", "ab\n", false},
             Case{"ab\ncdefg\nh", "ab\ncdefg\n", false},
             Case{"abcdefghij", "", false},
         }) {
        folder.write("save", content);
        const std::optional<Folder::Beginning> beginning = folder.readBeginning("save", 9);
        ASSERT_TRUE(beginning) << content;
        EXPECT_EQ(beginning->text, text) << content;
        EXPECT_EQ(beginning->whole, whole) << content;
    }
}

/// The saves, and a folder of the player's beside them.
class SaveFolder : public testing::Test {
protected:
    SaveFolder() {
        theirs.write("file", "theirs");
        saves.write("save", "old");
    }

    TemporaryFolder temporary;
    const std::filesystem::path where = canonical(temporary.path());
    Folder theirs{temporary.path() / "theirs"};
    Folder saves{temporary.path() / "saves"};
};

using SaveFolderDeathTest = SaveFolder;

TEST_F(SaveFolder, NeverWritesThroughNorClearsAwayWhatIsPlantedUnderADraftsName) {
    using std::filesystem::create_directory;
    using std::filesystem::create_symlink;
    create_symlink(theirs.pathOf("file"), saves.pathOf("save.tmp"));
    create_symlink(theirs.pathOf("file"), saves.pathOf(".save.zandor-draft-AAAAAA"));
    create_directory(saves.pathOf(".save.zandor-draft-BBBBBB"));
    for (const char* name :
         {".save.zandor-draft-CCCCC", ".save.Qw3rTy", ".save.backup", ".zandor-draft-DDDDDD"})
        saves.write(name, "theirs");
    saves.write(".save.zandor-draft-EEEEEE", "");  // What a crash leaves.
    saves.write(".other.zandor-draft-FFFFFF", "");

    EXPECT_TRUE(Folder{saves.path()}.write("save", "new"));
    EXPECT_EQ(saves.read("save"), "new");
    EXPECT_FALSE(is_symlink(saves.pathOf("save")));
    EXPECT_EQ(theirs.read("file"), "theirs");
    EXPECT_THAT(namesIn(saves.path()),
                testing::ElementsAre(".save.Qw3rTy", ".save.backup", ".save.zandor-draft-AAAAAA",
                                     ".save.zandor-draft-BBBBBB", ".save.zandor-draft-CCCCC",
                                     ".zandor-draft-DDDDDD", "save", "save.tmp"));

    std::filesystem::remove(saves.pathOf("save.tmp"));
    create_directory(saves.pathOf("save.tmp"));
    EXPECT_TRUE(saves.write("save", "newer"));
    EXPECT_EQ(saves.read("save"), "newer");
}

TEST_F(SaveFolder, ClearsAwayTheDraftsThatACrashLeftOnceARunWhereverTheSaveLeads) {
    std::filesystem::create_symlink("../theirs/file", saves.pathOf("linked"));
    const auto crashLeaves = [](const Folder& folder, const std::string& save) {
        folder.write("." + save + ".zandor-draft-k3Zq9A", "");
        folder.write("." + save + ".Qw3rTy", "theirs");
    };
    crashLeaves(saves, "save");
    crashLeaves(theirs, "file");
    const Folder thisRun{saves.path()};
    EXPECT_TRUE(thisRun.canWrite("save"));
    EXPECT_TRUE(thisRun.canWrite("linked"));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(".save.Qw3rTy", "linked", "save"));
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(".file.Qw3rTy", "file"));

    // Each folder is looked through once a run, so that a large one costs no time at every save.
    crashLeaves(saves, "save");
    crashLeaves(theirs, "file");
    EXPECT_TRUE(thisRun.write("save", "new") && thisRun.write("linked", "new"));
    EXPECT_EQ(namesIn(saves.path()).size(), 4U);
    EXPECT_EQ(namesIn(theirs.path()).size(), 3U);
    const Folder nextRun{saves.path()};
    EXPECT_TRUE(nextRun.write("save", "newer") && nextRun.write("linked", "newer"));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(".save.Qw3rTy", "linked", "save"));
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(".file.Qw3rTy", "file"));
}

TEST_F(SaveFolder, ReplacesALinkedSaveWhereItLeadsWithItsPermissions) {
    using std::filesystem::perms;
    constexpr perms mine = perms::owner_read | perms::owner_write | perms::group_read;
    permissions(theirs.pathOf("file"), mine);
    std::filesystem::create_symlink("../theirs/file", saves.pathOf("linked"));
    std::filesystem::create_symlink("linked", saves.pathOf("alias"));

    EXPECT_TRUE(saves.write("linked", "new"));
    EXPECT_EQ(theirs.read("file"), "new");
    EXPECT_TRUE(saves.write("alias", "newer"));
    EXPECT_EQ(theirs.read("file"), "newer");
    EXPECT_TRUE(is_symlink(saves.pathOf("linked")) && is_symlink(saves.pathOf("alias")));
    EXPECT_EQ(status(theirs.pathOf("file")).permissions(), mine);
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre("file"));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre("alias", "linked", "save"));
}

TEST_F(SaveFolderDeathTest, ADraftIsTheSavesOwnBeforeItHoldsAByte) {
    constexpr uid_t player = 65534;
    const bool asAdministrator = ::geteuid() == 0;
    if (asAdministrator) {
        ASSERT_EQ(::chown(saves.pathOf("save").c_str(), player, player), 0);
    }
    ASSERT_EQ(::chmod(saves.pathOf("save").c_str(), 0640), 0);
    const auto expectTheSaves = [&](const std::filesystem::path& path) {
        struct stat standing {};
        ASSERT_EQ(::stat(path.c_str(), &standing), 0) << path;
        EXPECT_EQ(standing.st_mode & 07777, 0640U) << path;
        if (asAdministrator) {
            EXPECT_TRUE(standing.st_uid == player && standing.st_gid == player) << path;
        }
    };

    // A kill in mid-write leaves the draft as it was while it was written.
    EXPECT_EXIT(writeOnAFullDisk(saves, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    const std::vector<std::string> names = namesIn(saves.path());
    ASSERT_EQ(names.size(), 2U);
    EXPECT_THAT(names.front(), testing::StartsWith(".save.zandor-draft-"));
    expectTheSaves(saves.pathOf(names.front()));

    EXPECT_TRUE(saves.write("save", "new"));
    expectTheSaves(saves.pathOf("save"));
}

TEST_F(SaveFolder, RewritesASaveWithItsFolderHeldAgainstOtherGames) {
    const auto othersKeptOut = [this] {
        const int descriptor = ::open(saves.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool kept = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        return kept;
    };
    bool heldWhileRead = false;
    EXPECT_TRUE(saves.rewrite("save", [&](const std::optional<Folder::Beginning>& now) {
        heldWhileRead = othersKeptOut();
        return now->text + " and new";
    }));
    EXPECT_TRUE(heldWhileRead);
    EXPECT_EQ(saves.read("save"), "old and new");
    EXPECT_FALSE(othersKeptOut());
}

TEST_F(SaveFolder, WaitsForAnotherGameThatIsSlowToWrite) {
    // The other game's disk is kept busy by others, so that its write takes a few tenths of a second.
    const Folder otherGame{saves.path()};
    std::promise<void> reading;
    auto theirs = std::async(std::launch::async, [&] {
        return otherGame.rewrite("save", [&](const std::optional<Folder::Beginning>& now) {
            reading.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds{400});
            return now->text + " theirs";
        });
    });
    reading.get_future().wait();
    EXPECT_TRUE(saves.rewrite(
        "save", [](const std::optional<Folder::Beginning>& now) { return now->text + " mine"; }));
    EXPECT_TRUE(theirs.get());
    EXPECT_EQ(saves.read("save"), "old theirs mine");
}

TEST_F(SaveFolder, IsWrittenAllTheSameWhenAnotherProgramKeepsTheFolder) {
    const int holder = ::open(saves.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_SH), 0);
    auto saving = std::async(std::launch::async, [this] {
        return saves.canWrite("save") && saves.write("save", "new") &&
               saves.rewrite("save",
                             [](const std::optional<Folder::Beginning>& now) { return now->text + "er"; });
    });
    const bool heldUp = saving.wait_for(std::chrono::seconds{5}) == std::future_status::timeout;
    ::close(holder);
    EXPECT_FALSE(heldUp);
    EXPECT_TRUE(saving.get());
    EXPECT_EQ(saves.read("save"), "newer");
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre("save"));
}

TEST_F(SaveFolder, IsHeldUpOnceByAProgramThatKeepsTheFolderToItselfForLong) {
    const int holder = ::open(saves.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const auto began = std::chrono::steady_clock::now();
    for (const char* content : {"1", "2", "3", "4", "5"}) EXPECT_TRUE(saves.write("save", content));
    const auto took = std::chrono::steady_clock::now() - began;
    ::close(holder);
    // The first write waits as for a game, and the others only briefly: a second each would be five.
    EXPECT_GE(took, std::chrono::seconds{1});
    EXPECT_LT(took, std::chrono::seconds{3});
    EXPECT_EQ(saves.read("save"), "5");
    EXPECT_TRUE(saves.write("save", "6"));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre("save"));
}

TEST_F(SaveFolderDeathTest, AFailedWriteNamesTheSaveAndThePathThatFailedAndLeavesNothingBehind) {
    std::filesystem::create_directory(saves.pathOf("folder"));
    std::filesystem::create_symlink("gone/save", saves.pathOf("linked"));
    struct Case {
        Folder folder;
        std::string save;
        std::string message;
    };
    for (const auto& [folder, save, message] : {
             Case{Folder{theirs.pathOf("file") / "saves"}, "save",
                  "/theirs/file/saves/save: " + where.string() + "/theirs/file/saves: Not a directory"},
             Case{saves, "folder", "/saves/folder: Is a directory"},
             Case{saves, "linked",
                  "/saves/linked: " + where.string() + "/saves/gone: No such file or directory"},
         }) {
        for (const bool onlyTrying : {true, false}) {
            EXPECT_EXIT(std::_Exit((onlyTrying ? folder.canWrite(save) : folder.write(save, "new")) ? 0 : 1),
                        testing::ExitedWithCode(1),
                        "^zandor: cannot write " + where.string() + message + "\n$");
        }
    }
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre("folder", "linked", "save"));
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre("file"));
}

TEST_F(SaveFolderDeathTest, ARewriteOfASaveThatCannotBeReadFailsAndLeavesItAsItIs) {
    using std::filesystem::perms;
    std::filesystem::remove(saves.pathOf("save"));
    std::filesystem::create_directory(saves.pathOf("folder"));
    ASSERT_EQ(::mkfifo(saves.pathOf("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/null", saves.pathOf("device"));
    saves.write("writeOnly", "kept");
    permissions(saves.pathOf("writeOnly"), perms::owner_write);
    struct Case {
        const char* save;
        std::string message;
    };
    for (const auto& [save, message] : {
             Case{"folder", "/saves/folder: Is a directory"},
             Case{"pipe", "/saves/pipe: Invalid argument"},
             Case{"device", "/saves/device: /dev/null: Invalid argument"},
             Case{"writeOnly", "/saves/writeOnly: Permission denied"},
         }) {
        EXPECT_EXIT(
            {
                withoutPrivileges(temporary.path());
                const bool rewritten = saves.rewrite(save, [](const std::optional<Folder::Beginning>&) {
                    std::_Exit(3);
                    return std::optional<std::string>{};
                });
                std::_Exit(rewritten ? 0 : 1);
            },
            testing::ExitedWithCode(1), "^zandor: cannot write " + where.string() + message + "\n$");
    }
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre("device", "folder", "pipe", "writeOnly"));
    EXPECT_TRUE(is_empty(saves.pathOf("folder")));
    EXPECT_EQ(status(saves.pathOf("writeOnly")).permissions(), perms::owner_write);
}

TEST_F(SaveFolderDeathTest, LeavesWhatThePlayerHasMadeReadOnlyAsItIs) {
    using std::filesystem::perms;
    constexpr perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    permissions(saves.pathOf("save"), readOnly);
    permissions(theirs.path(), readOnly | perms::owner_exec);

    const auto writeAsAPlayer = [&](const Folder& folder, const std::string& name) {
        withoutPrivileges(temporary.path());
        std::cerr.setstate(std::ios::failbit);
        if (folder.canWrite(name)) std::_Exit(3);
        std::cerr.clear();
        std::_Exit(folder.write(name, "new") ? 0 : 1);
    };
    EXPECT_EXIT(writeAsAPlayer(saves, "save"), testing::ExitedWithCode(1),
                "^zandor: cannot write " + (where / "saves" / "save").string() + ": Permission denied\n$");
    EXPECT_EQ(saves.read("save"), "old");
    EXPECT_EQ(status(saves.pathOf("save")).permissions(), readOnly);
    EXPECT_EXIT(writeAsAPlayer(theirs, "file"), testing::ExitedWithCode(1),
                "^zandor: cannot write " + (where / "theirs" / "file").string() + ": " +
                    (where / "theirs").string() + ": Permission denied\n$");
    EXPECT_EQ(theirs.read("file"), "theirs");
}

TEST(ShownPath, PutsATildeForTheHomeFolderOnlyWhenThePathLiesInsideIt) {
    const struct {
        const char* path;
        const char* home;
        const char* shown;
    } cases[] = {
        {"/home/ann/.local/share/zandor", "/home/ann", "~/.local/share/zandor"},
        {"/home/ann/saves", "/home/ann/", "~/saves"},
        {"/home/ann", "/home/ann", "~"},
        {"/home/ann/./saves/../zandor", "/home/ann", "~/zandor"},
        {"/home/anna/saves", "/home/ann", "/home/anna/saves"},
        {"/home/ann/../bob/saves", "/home/ann", "/home/ann/../bob/saves"},
        {"/srv/saves", "/home/ann", "/srv/saves"},
        {"saves", "/home/ann", "saves"},
        {"/srv/saves", "/", "/srv/saves"},
        {"/home/ann/saves", "", "/home/ann/saves"},
    };
    for (const auto& [path, home, shown] : cases)
        EXPECT_EQ(shownPath(path, home), shown) << path << " in " << home;
}

TEST(TemporaryFolder, IsPrivateAndGoesWithItsContents) {
    std::filesystem::path path;
    {
        const TemporaryFolder temporary;
        path = temporary.path();
        EXPECT_EQ(status(path).permissions(), std::filesystem::perms::owner_all);
        EXPECT_TRUE(Folder{path / "inner"}.write("file", "content"));
    }
    EXPECT_FALSE(exists(path));
}

}  // namespace
}  // namespace zandor
