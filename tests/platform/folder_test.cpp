#include "platform/files/folder.h"

#include <csignal>
#include <cstdlib>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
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
