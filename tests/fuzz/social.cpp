/*
 * Feeds arbitrary text to the social client as its saved file, then opens the dashboard, unlocks
 * an achievement and sets scores. It aborts if a lower score changes the file.
 */
#include "fuzz_target.h"
#include "platform/display/touch_router.h"
#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/social/social_client.h"
#include "platform/time/clock.h"

/// Whatever the file holds, the dashboard opens, and a score that has been kept is read back.
void zandor::fuzz(std::string_view text) {
    static const TemporaryFolder scratch;
    const Folder documents{scratch.path()};
    documents.write("Social.txt", text);
    Clock clock;
    Node stage;
    TouchRouter touches;
    SocialClient social{documents, stage, clock, touches};

    social.start({.applicationId = "0"},
                 {.leaderboards = {{"1", "Board"}}, .achievements = {{"2", "Medal", "Win"}}});
    social.showDashboard(0);
    social.unlockAchievement("2");
    social.setHighScore("1", 50);
    const std::optional<std::string> kept = documents.read("Social.txt");
    // At least 50 should be kept by now, so 49 must leave the file exactly as it was.
    social.setHighScore("1", 49);
    require(documents.read("Social.txt") == kept);
}
