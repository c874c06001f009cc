/*
 * Checks downloads against a web server in the test that can redirect, fail, cut its answer short
 * or hang. A download runs while the test goes on, wait() gives it time to end, and its completion
 * is called only from deliver(), on the thread that calls it. The fetch() of the fixture takes one
 * download through these steps with a small limit of bytes.
 */
#include "platform/web/downloader.h"

#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/time/duration.h"
#include "platform/web/web_link.h"
#include "support/web_server.h"

namespace zandor {
namespace {

class Downloads : public testing::Test {
protected:
    /// What the completion was told, if it was called.
    std::optional<bool> fetch(const std::string& url, DownloadLimits limits = {.bytes = 1000}) {
        // Declared before the downloader, so that it outlives the completion that refers to it.
        std::optional<bool> outcome;
        Downloader downloader{limits};
        downloader.download(url, folder, "file", [&](bool succeeded) { outcome = succeeded; });
        downloader.wait(1min);
        downloader.deliver();
        return outcome;
    }

    WebServer server;
    TemporaryFolder temporary;
    Folder folder{temporary.path()};
};

TEST_F(Downloads, FollowRedirectsAndKeepEveryByte) {
    // The length is given because the content holds a zero byte, at which a plain string literal
    // would end.
    const std::string content{"\x89\0\r\n binary", 11};
    server.serve("/old", {.body = "Moved", .status = 302, .location = server.url("/new")});
    server.serve("/new", {content});

    EXPECT_EQ(fetch(server.url("/old")), true);
    EXPECT_EQ(folder.read("file"), content);
}

TEST_F(Downloads, CompleteOnceOnTheGamesThreadAndMayStartAnother) {
    server.serve("/links", {"text"});
    Downloader downloader;
    std::vector<std::thread::id> completions;
    const auto note = [&](bool) { completions.push_back(std::this_thread::get_id()); };
    downloader.download(server.url("/links"), folder, "first", [&](bool succeeded) {
        note(succeeded);
        downloader.download(server.url("/links"), folder, "second", note);
    });

    downloader.wait(1min);
    EXPECT_THAT(completions, testing::IsEmpty());
    // The first round delivers the first completion, which starts the second download; the second
    // round delivers that one; the third shows that no completion is called twice.
    for (int i = 0; i < 3; ++i) {
        downloader.deliver();
        downloader.wait(1min);
    }
    EXPECT_EQ(completions, std::vector(2, std::this_thread::get_id()));
    EXPECT_EQ(folder.read("second"), "text");
}

TEST_F(Downloads, ThatFailLeaveNoFile) {
    const TemporaryFolder elsewhere;
    // The file is really there, so a failure to fetch it comes from the kind of its address and
    // not from its absence.
    Folder{elsewhere.path()}.write("private", "not for the web");
    const std::string localFile = "file://" + (elsewhere.path() / "private").string();
    server.serve("/broken", {.body = "Sorry", .status = 500});
    server.serve("/unchanged", {.status = 304});
    // One byte more than the 1000 that fetch() allows.
    server.serve("/huge", {std::string(1001, 'x')});
    server.serve("/cut", {.body = "The first ha", .cutShort = true});
    server.serve("/circle", {.status = 302, .location = server.url("/circle")});
    server.serve("/escape", {.status = 302, .location = localFile});

    for (const std::string& url :
         {server.url("/missing"), server.url("/broken"), server.url("/unchanged"), server.url("/huge"),
          server.url("/cut"), server.url("/circle"), server.url("/escape"), localFile,
          std::string{"http://127.0.0.1:1/refused"}, std::string{}}) {
        EXPECT_EQ(fetch(url), false) << url;
        // Not even a part of the file is left behind under another name.
        EXPECT_TRUE(is_empty(temporary.path())) << url;
    }
}

TEST_F(Downloads, FromASilentServerRunOutOfTime) {
    server.serve("/slow", {.hangs = true});
    // The wait in fetch() lasts up to a minute, so it is the limit of 50 ms that ends the
    // download.
    EXPECT_EQ(fetch(server.url("/slow"), {.time = 50ms}), false);
}

TEST_F(Downloads, HoldUpNeitherAStepNorQuitting) {
    server.serve("/slow", {.hangs = true});
    // With a day to run, the download cannot end by itself during the test. Destroying the
    // downloader has to drop it, without a call of its completion.
    Downloader downloader{{.time = 24h}};
    downloader.download(server.url("/slow"), folder, "file", [](bool) { FAIL(); });
    while (server.requests().empty()) std::this_thread::yield();

    downloader.wait(1ms);
    downloader.deliver();
}

TEST(WebLink, IsHttpOrHttpsAndNothingElse) {
    for (const char* url : {"http://example.org", "HTTPS://example.org/a?b=c&d#e"})
        EXPECT_TRUE(isWebLink(url));
    // A scheme without a host is not enough, and a space or a carriage return spoils a link
    // wherever it stands.
    for (const char* url :
         {"", "http://", "example.org", "file:///etc/passwd", "javascript:alert(1)", "--help",
          " http://example.org", "http://example.org/a b", "http://example.org/\r"}) {
        EXPECT_FALSE(isWebLink(url)) << url;
    }
}

}  // namespace
}  // namespace zandor
