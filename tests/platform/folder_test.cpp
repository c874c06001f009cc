#include "platform/files/folder.h"

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/resource.h>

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
