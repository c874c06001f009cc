/*
 * Checks the way of the links file from a local web server to the offer of an update, the update
 * button and the advert in the menu. The fixture starts the server and a player that asks it, a
 * test chooses the answers, and runUntilTheOfferIsDue plays the six seconds after which an offer
 * would be open. Most of the cases are refusals: whatever goes wrong with the file, a link or a
 * picture, the menu still opens and shows nothing of it.
 */
#include <gmock/gmock.h>

#include "menus/links_file.h"
#include "menus/menu_player.h"
#include "platform/sdl/find_assets.h"
#include "support/web_server.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string linksPath = "/Quellix/quellix_android_links.txt";

// The place of a line counts and not its first word, so the empty fifth line is needed to keep the
// version on the sixth. Version 2 is newer than the running game.
std::string linksText(const std::string& update, const std::string& advertImage) {
    return "name Zandor\nupdate " + update + "\nadvert https://example.org/advert\nimage " + advertImage +
           "\n\nversion 2\n";
}

// Fails with an exception when the picture is missing, so a test cannot go on with an empty body.
std::string pictureBytes(const std::string& name) {
    return Folder{findAssets() / "images"}.read(name).value();
}

class UpdateCheck : public testing::Test {
protected:
    /// Whatever the server does, the menu must open on time.
    void runUntilTheOfferIsDue() {
        player.wait(3s);
        EXPECT_EQ(player.scene(), "index");
        player.wait(2.95s);
        EXPECT_FALSE(player.platform.alerts.isOpen());
        // 3 + 2.95 + 0.05 seconds: the offer is due at six and must not come before.
        player.wait(0.05s);
    }

    void serveLinks(const std::string& advertImage) {
        server.serve(linksPath, {.body = linksText("https://example.org/new", advertImage)});
    }

    // Stands before player, whose settings need the address of the running server.
    WebServer server;
    MenuPlayer player{{.settings = Settings{.linksServer = server.host()}}};
};

TEST(LinksFile, IsReadByPosition) {
    struct Case {
        const char* text;
        const char* updateLink;
        double version;
    };
    // The update link is the second word of the second line and the version that of the sixth.
    // Further words and lines are ignored, an empty line at the very start does not shift the
    // count, and two spaces leave the link empty. A version that is missing or no plain number,
    // such as 2nd or nan, becomes 0.
    for (const auto& [text, updateLink, version] : {
             Case{"a 1\nb up more\nc 3\nd 4\ne 5\nf 1.5\ng 7", "up", 1.5},
             Case{"a 1\r\n b up\r\nc 3\r\nd 4\r\n\r\nf 2\r\n", "up", 2},
             Case{"\na 1\nb up\nc 3\nd 4\ne 5", "up", 0},
             Case{"a 1\nb\nc 3\nd 4\ne 5\nf 2nd", "", 0},
             Case{"a 1\nb  up\nc 3\nd 4\ne 5\nf nan", "", 0},
             Case{"", "", 0},
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseLinks(text).updateLink, updateLink);
        EXPECT_EQ(parseLinks(text).Latest_Version, version);
    }
}

TEST_F(UpdateCheck, AGoodFileBringsTheOfferTheUpdateLinkAndTheAdvert) {
    serveLinks(server.url("/advert.png"));
    server.serve("/advert.png", {.body = pictureBytes("logo.png")});
    runUntilTheOfferIsDue();
    EXPECT_TRUE(player.shows("New update available get it now"));

    player.tap(player.centreOf("OK"));
    player.tap(player.centreOf("homeads.png"));
    player.tap(button::update);
    EXPECT_THAT(player.linksOpened(), ElementsAre("https://example.org/new", "https://example.org/advert",
                                                  "https://example.org/new"));

    player.tap(button::child);
    EXPECT_EQ(player.scene(), "childsmode") << "a large advert must not cover the buttons";
}

TEST_F(UpdateCheck, ThisVersionIsNotOffered) {
    // The fourth line has no second word, so there is no picture to ask for and the links file
    // stays the one request.
    server.serve(linksPath, {.body = "a\nb\nc\nd\ne\nversion 1"});
    runUntilTheOfferIsDue();
    EXPECT_THAT(server.requests(), ElementsAre(linksPath));
    EXPECT_FALSE(player.platform.alerts.isOpen());
}

TEST_F(UpdateCheck, FileLinksAreNeitherOfferedNorOpenedNorFetched) {
    // A picture that does exist, so it is refused for being a file link and not for being absent.
    const std::string file = "file://" + (findAssets() / "images/logo.png").string();
    server.serve(linksPath, {.body = linksText(file, file)});
    runUntilTheOfferIsDue();
    EXPECT_FALSE(player.platform.alerts.isOpen());
    player.tap(button::update);
    EXPECT_THAT(player.linksOpened(), IsEmpty());
    EXPECT_FALSE(player.shows("homeads.png"));
    // The button is drawn faintly when it has no link to open.
    EXPECT_EQ(player.drawn("link_update.png").at(0).placement.alpha, 0.35);
}

class UnopenableUpdateLink : public UpdateCheck, public testing::WithParamInterface<std::string> {};

TEST_P(UnopenableUpdateLink, BringsNoOfferOfTheNewerVersion) {
    server.serve(linksPath, {.body = linksText(GetParam(), "")});
    runUntilTheOfferIsDue();
    // Goes a second past the due time, to catch an offer that comes late.
    player.wait(1s);
    EXPECT_THAT(player.all<AlertOpened>(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Links, UnopenableUpdateLink,
                         testing::Values("", "ftp://example.org/new", "mailto:news@example.org"));

TEST_F(UpdateCheck, AnAdvertThatIsNoPictureIsNotShown) {
    serveLinks(server.url("/advert.png"));
    server.serve("/advert.png", {.body = "<html>Moved</html>"});
    runUntilTheOfferIsDue();
    // The picture was asked for, so it is its content that keeps it off the screen.
    EXPECT_THAT(server.requests(), ElementsAre(linksPath, "/advert.png"));
    EXPECT_FALSE(player.shows("homeads.png"));
}

TEST_F(UpdateCheck, AnAbsurdlyLargeAdvertIsNotShown) {
    serveLinks(server.url("/advert.png"));
    // This one is a real picture, so its size is the reason for leaving it out.
    server.serve("/advert.png", {.body = pictureBytes("end_story_line.png")});
    runUntilTheOfferIsDue();
    EXPECT_THAT(server.requests(), ElementsAre(linksPath, "/advert.png"));
    EXPECT_FALSE(player.shows("homeads.png"));
}

class FailedUpdateCheck : public UpdateCheck, public testing::WithParamInterface<std::string> {};

TEST_P(FailedUpdateCheck, BringsNoNewsNotEvenThatOfAnEarlierRun) {
    const std::string good = linksText("https://example.org/new", "");
    // notFound and oversized carry a good text on purpose: the status and the length alone must be
    // enough to reject them. The spaces by themselves fill the whole limit, so the text in front
    // takes the body beyond it.
    const std::map<std::string, WebServer::Answer> answers{
        {"notFound", {.body = good, .status = 404}},
        {"noAnswer", {.hangs = true}},
        {"junk", {.body = pictureBytes("logo.png")}},
        {"oversized", {.body = good + std::string(DownloadLimits{}.bytes, ' ')}},
    };
    server.serve(linksPath, answers.at(GetParam()));
    // Leaves the good file of an earlier run in place, which would bring an offer and a link if a
    // failed download fell back on it.
    player.platform.documents.write(LevelConfig::linksFile, good);

    runUntilTheOfferIsDue();
    player.tap(button::update);
    EXPECT_THAT(player.all<AlertOpened>(), IsEmpty());
    EXPECT_THAT(player.linksOpened(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Server, FailedUpdateCheck,
                         testing::Values("notFound", "noAnswer", "junk", "oversized"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace zandor
