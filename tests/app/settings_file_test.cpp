/*
 * Checks that a user's settings file is laid over the shipped one key by key, and that bad input
 * is refused with a std::runtime_error. The fixture writes each text into a temporary folder and
 * loads it on top of the real assets. Expected values are therefore compared with what the shipped
 * file itself yields.
 */
#include "app/settings_file.h"

#include <gmock/gmock.h>

#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/sdl/find_assets.h"

namespace zandor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SettingsFile : public testing::Test {
protected:
    Settings load(const std::string& text) {
        folder.write("mine.toml", text);
        return loadSettings(findAssets(), folder.pathOf("mine.toml"));
    }

    // Declared before the folder, whose initialiser needs its path.
    TemporaryFolder temporary;
    Folder folder{temporary.path()};
};

TEST_F(SettingsFile, OfTheUserChangesOnlyWhatItNames) {
    const Settings shipped = loadSettings(findAssets(), std::nullopt);
    EXPECT_EQ(shipped.linksServer, "");
    // The key and the secret stand in that file alone.
    EXPECT_EQ(shipped.productKey.size(), 21U);
    EXPECT_EQ(shipped.productSecret.size(), 43U);

    // CRLF line ends, both kinds of quotes and a last line without a newline must all parse. The
    // empty productKey replaces the shipped one, while the unnamed productSecret keeps its shipped
    // value.
    const Settings mine = load("# Mine\r\nlinksServer = 'localhost:8080'\r\nproductKey = \"\"");
    EXPECT_EQ(mine.linksServer, "localhost:8080");
    EXPECT_EQ(mine.productKey, "");
    EXPECT_EQ(mine.productSecret, shipped.productSecret);
}

TEST_F(SettingsFile, WithAFaultIsNamedByLineAndNeverQuoted) {
    for (const std::string fault :
         {"productSecret = hush", "productSecret = \"hush", "productSecret = ['hush']", "hush = ''", "[hush]",
          "videoLink = 'hush'", "\xff hush", "[#hush", "\u03fb hush"}) {
        EXPECT_THAT([&] { load("videoLink = ''\n" + fault); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("mine.toml, line "), Not(HasSubstr("hush")), Not(HasSubstr("\n")))))
            << fault;
    }
    EXPECT_THAT([&] { load("\n\nlinksServer = 80"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 3: linksServer")));
}

TEST_F(SettingsFile, WithAnEndlessDottedNameIsRefused) {
    for (const int dots : {8'000, 500'000}) {
        std::string name = "a";
        // With 8'000 dots the name has 8'001 parts. Either size must end in an exception, which a
        // stack overflow is not.
        for (int i = 0; i < dots; ++i) name += ".a";
        EXPECT_THROW(load(name + " = ''"), std::runtime_error);
    }
}

TEST_F(SettingsFile, ThatIsNoRegularFileCannotBeRead) {
    // /dev/zero has no end, so a loader that simply read to the end of the file would never
    // return.
    std::filesystem::create_symlink("/dev/zero", folder.pathOf("endless.toml"));
    std::filesystem::create_directory(folder.pathOf("folder.toml"));
    for (const char* name : {"endless.toml", "folder.toml"}) {
        EXPECT_THAT([&] { loadSettings(findAssets(), folder.pathOf(name)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot read the settings file")))
            << name;
    }
}

}  // namespace
}  // namespace zandor
