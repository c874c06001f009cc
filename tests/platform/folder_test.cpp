/*
 * Checks how saves are kept on disk: replaced whole, read within a bound, followed through links,
 * locked against other games, and left alone when a write fails. The tests prepare files, links,
 * pipes, locks or permissions, call a Folder, and then compare both the content and the names that
 * are left. A new Folder object stands for a new run of the game, as each remembers which folders
 * it has cleared of old drafts. Whatever limits the process for good happens in the child process
 * of EXPECT_EXIT, whose exit status tells the result.
 */
#include "platform/files/folder.h"

#include <array>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "platform/files/temporary_folder.h"

namespace zandor {
namespace {

/// Ends the process once it has tried to write more than the disk takes: by a signal in mid-write, or
/// with the status 1 when the write has failed.
void writeOnAFullDisk(const Folder& folder, void (*onSignal)(int)) {
    // No file may grow past 1000 bytes, so a write of 2000 fails on the way. The system then sends
    // SIGXFSZ: when it is ignored the write returns an error, and by default it kills the process.
    const rlimit room{1000, 1000};
    // SIGXFSZ would by default also leave a core dump.
    const rlimit noCoreDump{};
    ::setrlimit(RLIMIT_FSIZE, &room);
    ::setrlimit(RLIMIT_CORE, &noCoreDump);
    std::signal(SIGXFSZ, onSignal);
    // Ends the process without running destructors, so that the temporary folder stays for the
    // checks that follow.
    std::_Exit(folder.write("save", std::string(2000, 'x')) ? 0 : 1);
}

/// Goes on as a player, for whom permissions count: an administrator writes through them.
void withoutPrivileges(const std::filesystem::path& folder) {
    // Permissions already count for anyone but the administrator, so there is nothing to give up.
    if (::geteuid() != 0) return;
    constexpr uid_t nobody = 65534;
    ::lchown(folder.c_str(), nobody, nobody);
    // Files are handed over while the process still may do so. A link is changed itself and not
    // what it leads to, which may be a device of the system.
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        ::lchown(entry.path().c_str(), nobody, nobody);
    }
    // The user goes last, since without an administrator's rights the groups can no longer be
    // changed. The status 2 tells a failed preparation from a failed write, which is 1.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) std::_Exit(2);
}

/// The file that games lock while they change a save in its folder.
constexpr const char* lockName = ".zandor-lock";

/// Holds a lock on `path` with a descriptor of its own, as another game or program would, until it goes.
class Holder {
public:
    // Opening a pipe to read would wait for a writer without O_NONBLOCK, and LOCK_NB makes a lock
    // that is already taken a failure at once. A lock of flock() belongs to the opened file and
    // not to the process, so it shuts out a Folder in the same process too.
    Holder(const std::filesystem::path& path, int kind)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        EXPECT_EQ(::flock(descriptor_, kind | LOCK_NB), 0) << path;
    }
    // A copy would close the same descriptor a second time.
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    // Closing the descriptor also lets go of the lock.
    ~Holder() { ::close(descriptor_); }

private:
    int descriptor_;
};

/// Whether another game would find the lock of `folder` taken.
bool lockIsTaken(const std::filesystem::path& folder) {
    const int descriptor = ::open((folder / lockName).c_str(), O_RDWR | O_CLOEXEC);
    // Tries to take the lock itself, and closing the descriptor gives back one that it got. Only
    // EWOULDBLOCK means that another holds it; any other failure, such as a lock file that could
    // not be opened, counts as not taken.
    const bool taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return taken;
}

/// How long a rewrite of `save` took to be handed it, which is the wait for its lock; and whether it was.
std::optional<std::chrono::steady_clock::duration> waitToRewrite(const Folder& folder,
                                                                 const std::string& save,
                                                                 const std::string& content) {
    const auto began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration waited{};
    const bool rewritten = folder.rewrite(save, [&](const std::optional<Folder::Beginning>&) {
        // Taken when the content is asked for, so the time of the write itself does not count.
        waited = std::chrono::steady_clock::now() - began;
        return content;
    });
    // The tests call value() on the result, which throws when the rewrite failed.
    if (!rewritten) return std::nullopt;
    return waited;
}

/// Longer than any change takes to have the lock that no other game keeps, and shorter than the wait for one.
constexpr std::chrono::milliseconds noWait{500};

std::ptrdiff_t entriesOf(const std::filesystem::path& folder) {
    return std::ranges::distance(std::filesystem::directory_iterator{folder});
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        names.push_back(entry.path().filename().string());
    }
    // A directory lists its entries in no fixed order. Sorted by bytes, names with a dot come
    // first, so a draft of .save stands before the lock and the lock before save.
    std::ranges::sort(names);
    return names;
}

TEST(Folder, IsMadeByItsFirstFileAndReplacesFilesWhole) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path() / "not" / "yet"};
    EXPECT_EQ(folder.read("save"), std::nullopt);

    // From long to short to empty, so that bytes left over from the content before would show.
    for (const std::string& content : {std::string(10000, 'x'), std::string{"short\r\n"}, std::string{}}) {
        EXPECT_TRUE(folder.write("save", content));
        EXPECT_EQ(folder.read("save"), content);
    }
    folder.remove("save");
    // The lock file stays when the save goes.
    EXPECT_THAT(namesIn(folder.path()), testing::ElementsAre(lockName));
}

TEST(FolderDeathTest, KeepsTheOldContentThroughAFullDiskOrACrash) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path()};
    folder.write("save", "old");

    EXPECT_EXIT(writeOnAFullDisk(folder, SIG_IGN), testing::ExitedWithCode(1), "cannot write .*save");
    // The save and the lock, so the failed write has taken its draft away. The killed one below
    // cannot do that, and there only the old content is checked.
    EXPECT_EQ(entriesOf(temporary.path()), 2);
    EXPECT_EXIT(writeOnAFullDisk(folder, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(folder.read("save"), "old");
}

TEST(Folder, ReadsARegularFileThroughALinkAndNothingElse) {
    const TemporaryFolder temporary;
    const Folder folder{temporary.path()};
    folder.write("save", "kept");
    std::filesystem::create_symlink(folder.pathOf("save"), folder.pathOf("link"));
    EXPECT_EQ(folder.read("link"), "kept");

    // Has no end, so it must be refused for what it is and not for its size.
    std::filesystem::create_symlink("/dev/zero", folder.pathOf("endless"));
    std::filesystem::create_directory(folder.pathOf("folder"));
    ASSERT_EQ(::mkfifo(folder.pathOf("pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "endless", "folder"}) {
        // Reads on another thread, so that a read that never returns is noticed by the wait below
        // and does not hold up the test itself.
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
        // With a bound of 9 bytes, "ab\ncdefgh" just fits and is whole without a last line break.
        // One byte more, and the line is dropped whose end lies past the bound, which leaves
        // "ab\n". In "ab\ncdefg\nh" the ninth byte is itself a line break, so all nine stay. Ten
        // letters without a line break leave nothing.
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
        // The first write makes each folder and its lock file, which is why the lock's name is in
        // the lists of both folders later on.
        theirs.write("file", "theirs");
        saves.write("save", "old");
    }

    // Comes first, as the members after it are built from its path.
    TemporaryFolder temporary;
    // Messages give paths with their links resolved, and the temporary folder may itself be
    // reached through one.
    const std::filesystem::path where = canonical(temporary.path());
    Folder theirs{temporary.path() / "theirs"};
    Folder saves{temporary.path() / "saves"};
};

using SaveFolderDeathTest = SaveFolder;

TEST_F(SaveFolder, NeverWritesThroughNorClearsAwayWhatIsPlantedUnderADraftsName) {
    using std::filesystem::create_directory;
    using std::filesystem::create_symlink;
    // Links that lead to the player's file: a draft opened under one of these names without care
    // would be written into that file.
    create_symlink(theirs.pathOf("file"), saves.pathOf("save.tmp"));
    create_symlink(theirs.pathOf("file"), saves.pathOf(".save.zandor-draft-AAAAAA"));
    create_directory(saves.pathOf(".save.zandor-draft-BBBBBB"));
    // Each misses the pattern of a draft in one way: five letters at the end and not six, no mark
    // of the game, or no name of a save before the mark.
    for (const char* name :
         {".save.zandor-draft-CCCCC", ".save.Qw3rTy", ".save.backup", ".zandor-draft-DDDDDD"})
        saves.write(name, "theirs");
    saves.write(".save.zandor-draft-EEEEEE", "");  // What a crash leaves.
    // The draft of another save goes as well, for it is a regular file with the full pattern. The
    // link and the folder under such names stay.
    saves.write(".other.zandor-draft-FFFFFF", "");

    // A new Folder, since the one of the fixture looked for old drafts at its first write and does
    // not look again.
    EXPECT_TRUE(Folder{saves.path()}.write("save", "new"));
    EXPECT_EQ(saves.read("save"), "new");
    EXPECT_FALSE(is_symlink(saves.pathOf("save")));
    EXPECT_EQ(theirs.read("file"), "theirs");
    EXPECT_THAT(namesIn(saves.path()),
                testing::ElementsAre(".save.Qw3rTy", ".save.backup", ".save.zandor-draft-AAAAAA",
                                     ".save.zandor-draft-BBBBBB", ".save.zandor-draft-CCCCC",
                                     ".zandor-draft-DDDDDD", lockName, "save", "save.tmp"));

    std::filesystem::remove(saves.pathOf("save.tmp"));
    // A folder under this name would stop a write that used it for its draft.
    create_directory(saves.pathOf("save.tmp"));
    EXPECT_TRUE(saves.write("save", "newer"));
    EXPECT_EQ(saves.read("save"), "newer");
}

TEST_F(SaveFolder, ClearsAwayTheDraftsThatACrashLeftOnceARunWhereverTheSaveLeads) {
    std::filesystem::create_symlink("../theirs/file", saves.pathOf("linked"));
    // Leaves one real draft, and one file that only resembles it and has to stay.
    const auto crashLeaves = [](const Folder& folder, const std::string& save) {
        folder.write("." + save + ".zandor-draft-k3Zq9A", "");
        folder.write("." + save + ".Qw3rTy", "theirs");
    };
    crashLeaves(saves, "save");
    crashLeaves(theirs, "file");
    const Folder thisRun{saves.path()};
    // The check alone already clears the drafts away, in the folder of the save and in the one
    // that its link leads to.
    EXPECT_TRUE(thisRun.canWrite("save", 3));
    EXPECT_TRUE(thisRun.canWrite("linked", 6));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(".save.Qw3rTy", lockName, "linked", "save"));
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(".file.Qw3rTy", lockName, "file"));

    // Each folder is looked through once a run, so that a large one costs no time at every save.
    crashLeaves(saves, "save");
    crashLeaves(theirs, "file");
    EXPECT_TRUE(thisRun.write("save", "new") && thisRun.write("linked", "new"));
    // The draft and its look-alike are there beside the lock, the link and the save, which makes
    // 5. The other folder has no link, which makes 4.
    EXPECT_EQ(namesIn(saves.path()).size(), 5U);
    EXPECT_EQ(namesIn(theirs.path()).size(), 4U);
    const Folder nextRun{saves.path()};
    EXPECT_TRUE(nextRun.write("save", "newer") && nextRun.write("linked", "newer"));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(".save.Qw3rTy", lockName, "linked", "save"));
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(".file.Qw3rTy", lockName, "file"));
}

TEST_F(SaveFolder, ReplacesALinkedSaveWhereItLeadsWithItsPermissions) {
    using std::filesystem::perms;
    constexpr perms mine = perms::owner_read | perms::owner_write | perms::group_read;
    permissions(theirs.pathOf("file"), mine);
    std::filesystem::create_symlink("../theirs/file", saves.pathOf("linked"));
    // Leads to the player's file over two links, both of which must still be links after the
    // write.
    std::filesystem::create_symlink("linked", saves.pathOf("alias"));

    EXPECT_TRUE(saves.write("linked", "new"));
    EXPECT_EQ(theirs.read("file"), "new");
    EXPECT_TRUE(saves.write("alias", "newer"));
    EXPECT_EQ(theirs.read("file"), "newer");
    EXPECT_TRUE(is_symlink(saves.pathOf("linked")) && is_symlink(saves.pathOf("alias")));
    EXPECT_EQ(status(theirs.pathOf("file")).permissions(), mine);
    // Neither folder keeps a draft, whichever of them it was made in.
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(lockName, "file"));
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(lockName, "alias", "linked", "save"));
}

TEST_F(SaveFolderDeathTest, ADraftIsTheSavesOwnBeforeItHoldsAByte) {
    constexpr uid_t player = 65534;
    const bool asAdministrator = ::geteuid() == 0;
    // Only an administrator may give a file away, so the owner is checked just in that case.
    if (asAdministrator) {
        ASSERT_EQ(::chown(saves.pathOf("save").c_str(), player, player), 0);
    }
    ASSERT_EQ(::chmod(saves.pathOf("save").c_str(), 0640), 0);
    const auto expectTheSaves = [&](const std::filesystem::path& path) {
        struct stat standing {};
        ASSERT_EQ(::stat(path.c_str(), &standing), 0) << path;
        // The mask drops the type of the file and keeps the permissions with their special bits.
        EXPECT_EQ(standing.st_mode & 07777, 0640U) << path;
        if (asAdministrator) {
            EXPECT_TRUE(standing.st_uid == player && standing.st_gid == player) << path;
        }
    };

    // A kill in mid-write leaves the draft as it was while it was written.
    EXPECT_EXIT(writeOnAFullDisk(saves, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    const std::vector<std::string> names = namesIn(saves.path());
    // The draft, the lock and the save, in this order.
    ASSERT_EQ(names.size(), 3U);
    EXPECT_THAT(names.front(), testing::StartsWith(".save.zandor-draft-"));
    expectTheSaves(saves.pathOf(names.front()));

    EXPECT_TRUE(saves.write("save", "new"));
    expectTheSaves(saves.pathOf("save"));
}

TEST_F(SaveFolderDeathTest, IsWrittenOnAFileSystemThatRefusesEveryOwner) {
    // Such a file system answers a change of owner with an error of its own, whoever asks.
    const auto refusingEveryOwner = [this] {
        // Loads the number of the system call and compares it. A match with fchown skips two
        // instructions and one with fchownat skips one, so both land on the last, which answers
        // EINVAL. Every other call falls through to the fourth and is allowed. An instruction put
        // in between would need new distances.
        std::array filter{
            sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchown, 2, 0),
            sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fchownat, 1, 0),
            sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        };
        const sock_fprog program{.len = filter.size(), .filter = filter.data()};
        // Without an administrator's rights, the system takes a filter only from a process that
        // has given up gaining new privileges. The filter cannot be removed again, so it is set in
        // the child process alone.
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            std::_Exit(2);
        }
        std::_Exit(saves.write("save", "new") ? 0 : 1);
    };
    EXPECT_EXIT(refusingEveryOwner(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(saves.read("save"), "new");

    // A save of another player's, which only an administrator may write, is then the game's own.
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown(saves.pathOf("save").c_str(), 65534, 65534), 0);
    EXPECT_EXIT(refusingEveryOwner(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(saves.read("save"), "new");
    // Both files began as plain writes, so equal permissions show that the refused change of owner
    // has cost the save none of them.
    EXPECT_EQ(status(saves.pathOf("save")).permissions(), status(theirs.pathOf("file")).permissions());
}

TEST_F(SaveFolder, RewritesASaveWithItsLockHeldAgainstOtherGames) {
    bool heldWhileRead = false;
    EXPECT_TRUE(saves.rewrite("save", [&](const std::optional<Folder::Beginning>& now) {
        // Asked from within the rewrite, between the reading of the old content and the writing of
        // the new.
        heldWhileRead = lockIsTaken(saves.path());
        return now->text + " and new";
    }));
    EXPECT_TRUE(heldWhileRead);
    EXPECT_EQ(saves.read("save"), "old and new");
    EXPECT_FALSE(lockIsTaken(saves.path()));
}

TEST_F(SaveFolder, WaitsForAnotherGameThatIsSlowToWrite) {
    // The other game's disk is kept busy by others, so that its write takes a few tenths of a second.
    const Folder otherGame{saves.path()};
    // Tells when the other game has been handed the content and so holds the lock. Without it this
    // thread might be the first to get there.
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
    // Had the second rewrite not waited, it would have started from "old" and one of the two
    // additions would be lost.
    EXPECT_EQ(saves.read("save"), "old theirs mine");
}

TEST_F(SaveFolder, NeverWaitsForAProgramThatLocksTheFolder) {
    for (const int kind : {LOCK_SH, LOCK_EX}) {
        saves.write(".save.zandor-draft-k3Zq9A", "");  // What a crash left.
        // This lock lies on the folder itself and not on the lock file in it, so it must hold up
        // neither the clearing of drafts nor a change.
        const Holder program{saves.path(), kind};
        const Folder thisRun{saves.path()};
        EXPECT_TRUE(thisRun.canWrite("save", 3));
        EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(lockName, "save")) << kind;
        EXPECT_LT(waitToRewrite(thisRun, "save", "new").value(), noWait) << kind;
        EXPECT_EQ(saves.read("save"), "new") << kind;
    }
}

TEST_F(SaveFolder, NeitherFollowsNorWaitsOnWhatIsPlantedUnderTheLocksName) {
    using Path = std::filesystem::path;
    struct Case {
        const char* name;
        std::function<void(const Path&)> plant;
    };
    for (const auto& [name, plant] : {
             Case{"link", [this](const Path& path) { create_symlink(theirs.pathOf("file"), path); }},
             Case{"link to nothing",
                  [this](const Path& path) { create_symlink(theirs.pathOf("made"), path); }},
             Case{"pipe", [](const Path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
             Case{"folder", [](const Path& path) { std::filesystem::create_directory(path); }},
         }) {
        const Folder planted{temporary.path() / name};
        // Made by hand, so that something can be planted under the lock's name before a first
        // write puts the real lock file there.
        std::filesystem::create_directory(planted.path());
        plant(planted.pathOf(lockName));
        std::optional<Holder> program;
        // As exists() follows links, the link to nothing leaves no file to lock, and that case
        // goes without a holder.
        if (exists(planted.pathOf(lockName))) program.emplace(planted.pathOf(lockName), LOCK_EX);

        EXPECT_TRUE(planted.canWrite("save", 3)) << name;
        EXPECT_LT(waitToRewrite(planted, "save", "new").value(), noWait) << name;
        EXPECT_EQ(planted.read("save"), "new") << name;
    }
    // No file called "made" has appeared, so the lock was not created through the link that led to
    // nothing.
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(lockName, "file"));
    EXPECT_EQ(theirs.read("file"), "theirs");
}

TEST_F(SaveFolder, WaitsOnceForAGameThatKeepsTheLockForLongAndGrowsNothingMeanwhile) {
    const auto threads = [] { return entriesOf("/proc/self/task"); };
    // Reading this folder takes a descriptor too, which both counts include alike.
    const auto descriptors = [] { return entriesOf("/proc/self/fd"); };
    std::optional<Holder> stuckGame{std::in_place, saves.pathOf(lockName), LOCK_EX};
    const std::ptrdiff_t threadsBefore = threads();
    const std::ptrdiff_t descriptorsBefore = descriptors();

    // The first change waits as long as another game ever takes to write, and the others not at all.
    EXPECT_GE(waitToRewrite(saves, "save", "0").value(), std::chrono::seconds{1});
    for (int save = 1; save < 50; ++save) {
        EXPECT_LT(waitToRewrite(saves, "save", std::to_string(save)).value(), noWait) << save;
    }
    // At most one thread and one descriptor may remain after 50 changes, those of the single wait
    // that still goes on. One for each change would make 50.
    EXPECT_LE(threads(), threadsBefore + 1);
    EXPECT_LE(descriptors(), descriptorsBefore + 1);
    EXPECT_EQ(saves.read("save"), "49");

    // Once the other game lets go, and the wait for it has ended, the lock is had again.
    stuckGame.reset();
    while (threads() > threadsBefore) std::this_thread::sleep_for(std::chrono::milliseconds{1});
    // A fresh check of the lock from within a rewrite, as going without it would write the content
    // just as well.
    bool heldAgain = false;
    EXPECT_TRUE(saves.rewrite("save", [&](const std::optional<Folder::Beginning>&) {
        heldAgain = lockIsTaken(saves.path());
        return "50";
    }));
    EXPECT_TRUE(heldAgain);
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(lockName, "save"));
}

TEST_F(SaveFolderDeathTest, GoesOnWithoutTheLockWhereNoThreadCanWaitForIt) {
    const auto writeWithNoThreadsLeft = [this] {
        // The limit on threads does not bind an administrator, so the rights go first.
        withoutPrivileges(temporary.path());
        const Holder stuckGame{saves.pathOf(lockName), LOCK_EX};
        // At zero no further thread can be started, while the one that runs goes on.
        const rlimit noMoreThreads{0, 0};
        ::setrlimit(RLIMIT_NPROC, &noMoreThreads);
        std::_Exit(saves.write("save", "new") && saves.read("save") == "new" ? 0 : 1);
    };
    EXPECT_EXIT(writeWithNoThreadsLeft(), testing::ExitedWithCode(0), "");
}

TEST_F(SaveFolderDeathTest, TheCheckTakesTheRoomOfTheSaveAndLeavesNothingBehind) {
    const auto checkOnADiskOf = [this](rlim_t room, std::size_t bytes) {
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Lets a write past the bound return an error instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        std::_Exit(saves.canWrite("save", bytes) ? 0 : 1);
    };
    // The bound is exact: 3 bytes pass with room for 3, and none with room for none, but 3 fail
    // with room for 2.
    EXPECT_EXIT(checkOnADiskOf(3, 3), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(checkOnADiskOf(0, 0), testing::ExitedWithCode(0), "");
    // Standard error is held to the same bound, and cannot tell why.
    EXPECT_EXIT(checkOnADiskOf(2, 3), testing::ExitedWithCode(1), "");
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(lockName, "save"));
    // The check needs real room on the disk, and yet leaves the save's own content alone.
    EXPECT_EQ(saves.read("save"), "old");
}

TEST_F(SaveFolderDeathTest, AFailedWriteNamesTheSaveAndThePathThatFailedAndLeavesNothingBehind) {
    std::filesystem::create_directory(saves.pathOf("folder"));
    // The link leads into a folder that does not exist, and that folder is not made for it.
    std::filesystem::create_symlink("gone/save", saves.pathOf("linked"));
    struct Case {
        Folder folder;
        std::string save;
        std::string message;
    };
    // A message names the save as it was asked for, then the path that failed if that is another
    // one, and then the system's reason. In the first case a regular file stands where a folder is
    // needed.
    for (const auto& [folder, save, message] : {
             Case{Folder{theirs.pathOf("file") / "saves"}, "save",
                  "/theirs/file/saves/save: " + where.string() + "/theirs/file/saves: Not a directory"},
             Case{saves, "folder", "/saves/folder: Is a directory"},
             Case{saves, "linked",
                  "/saves/linked: " + where.string() + "/saves/gone: No such file or directory"},
         }) {
        // The check and the write must fail alike, and with the same single line.
        for (const bool onlyTrying : {true, false}) {
            EXPECT_EXIT(
                std::_Exit((onlyTrying ? folder.canWrite(save, 3) : folder.write(save, "new")) ? 0 : 1),
                testing::ExitedWithCode(1), "^zandor: cannot write " + where.string() + message + "\n$");
        }
    }
    EXPECT_THAT(namesIn(saves.path()), testing::ElementsAre(lockName, "folder", "linked", "save"));
    EXPECT_THAT(namesIn(theirs.path()), testing::ElementsAre(lockName, "file"));
}

TEST_F(SaveFolderDeathTest, ARewriteOfASaveThatCannotBeReadFailsAndLeavesItAsItIs) {
    using std::filesystem::perms;
    std::filesystem::remove(saves.pathOf("save"));
    std::filesystem::create_directory(saves.pathOf("folder"));
    ASSERT_EQ(::mkfifo(saves.pathOf("pipe").c_str(), 0600), 0);
    // A read of this device would give nothing and look like an empty save.
    std::filesystem::create_symlink("/dev/null", saves.pathOf("device"));
    saves.write("writeOnly", "kept");
    // The folder still allows the file to be replaced, so only the failed read can stop the
    // rewrite from losing its content.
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
                    // The rewrite must fail before it asks for new content. If it does ask, the
                    // status 3 shows it.
                    std::_Exit(3);
                    // Never reached, but gives the lambda its return type.
                    return std::optional<std::string>{};
                });
                std::_Exit(rewritten ? 0 : 1);
            },
            testing::ExitedWithCode(1), "^zandor: cannot write " + where.string() + message + "\n$");
    }
    EXPECT_THAT(namesIn(saves.path()),
                testing::ElementsAre(lockName, "device", "folder", "pipe", "writeOnly"));
    EXPECT_TRUE(is_empty(saves.pathOf("folder")));
    EXPECT_EQ(status(saves.pathOf("writeOnly")).permissions(), perms::owner_write);
}

TEST_F(SaveFolderDeathTest, LeavesWhatThePlayerHasMadeReadOnlyAsItIs) {
    using std::filesystem::perms;
    constexpr perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    permissions(saves.pathOf("save"), readOnly);
    // The player may still enter the folder and read the file by name, but can make no draft in
    // it.
    permissions(theirs.path(), readOnly | perms::owner_exec);

    const auto writeAsAPlayer = [&](const Folder& folder, const std::string& name) {
        withoutPrivileges(temporary.path());
        // Silences std::cerr during the check, so that the expected text is the message of the
        // write alone. The status 3 tells that the check allowed what it had to refuse.
        std::cerr.setstate(std::ios::failbit);
        if (folder.canWrite(name, 3)) std::_Exit(3);
        std::cerr.clear();
        std::_Exit(folder.write(name, "new") ? 0 : 1);
    };
    // In a folder that may be written, a file can be replaced whatever its own permissions say. So
    // the refusal here depends on a look at the permissions of the save itself.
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
    struct Case {
        const char* path;
        const char* home;
        const char* shown;
    };
    // The dots are resolved before the comparison: saves/../zandor stays inside the home folder,
    // while ann/../bob leaves it. A path outside is shown as it was given, dots included. The name
    // /home/anna only begins like /home/ann and is not inside it. A home folder that is empty or
    // the root never gives a tilde.
    const auto cases = std::to_array<Case>({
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
    });
    for (const auto& [path, home, shown] : cases)
        EXPECT_EQ(shownPath(path, home), shown) << path << " in " << home;
}

TEST(TemporaryFolder, IsPrivateAndGoesWithItsContents) {
    std::filesystem::path path;
    {
        const TemporaryFolder temporary;
        // A copy of the path, to be looked for once the object and its folder are gone.
        path = temporary.path();
        EXPECT_EQ(status(path).permissions(), std::filesystem::perms::owner_all);
        // Puts a folder with files in it, so that the removal has to reach below the first level.
        EXPECT_TRUE(Folder{path / "inner"}.write("file", "content"));
    }
    EXPECT_FALSE(exists(path));
}

}  // namespace
}  // namespace zandor
