/*
 * Sends text commands to the driver and checks the JSON it answers with. One test follows a bug in
 * a level from its spawning to its death, the other sends commands that must be refused.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

namespace zandor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Driver, AnswersWithTheTimeAndWhatHappenedSince) {
    Driver driver{{}};
    EXPECT_THAT(driver.answer("level 4 Hammer Bomb:2"),
                HasSubstr(R"({"event":"scene","time":0,"name":"level4"})"));
    EXPECT_THAT(driver.answer("spawn mBug 160 100 100"), HasSubstr(R"("spawner":"line","kind":"mBug")"));
    EXPECT_EQ(driver.answer("wait 0.5"), R"({"time":500,"events":[]})");
    // Half a second at a speed of 100 has brought the bug from y 100 to 150. This tap leaves it
    // alive, and the press after it finds it in the same place, since the clock still stands at
    // 500.
    driver.answer("tap 160 150");
    EXPECT_THAT(driver.answer("state"),
                HasSubstr(R"("bugs":[{"id":1,"kind":"mBug","x":160,"y":150,"hits":1}])"));
    EXPECT_THAT(driver.answer("touch began 160 150"), HasSubstr(R"("event":"killed","time":500,"id":1)"));
    const std::string screen = driver.answer("screen");
    EXPECT_THAT(screen, HasSubstr(R"({"image":"smashed.png","x":160,"y":150,"width":30,"height":31)"));
    // The pause button is drawn in the top bar, under an invisible touch area.
    EXPECT_THAT(screen, HasSubstr(R"({"x":298,"y":16,"width":80,"height":32,"rotation":0,"round":false})"));
}

TEST(Driver, ABadCommandIsAnErrorThatChangesNothing) {
    Driver driver{{}};
    for (const char* command :
         {"", "dance", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "touch held 1 2", "level 61",
          "level 1 Spoon", "lives 3", "spawn fly 1 2 3", "alert 1", "\xff"}) {
        EXPECT_THAT(driver.answer(command), StartsWith(R"({"error":)")) << command;
    }
    // The first scene's event is still waiting to be told, so the refused commands have not used
    // it up either.
    EXPECT_EQ(driver.answer("state"),
              R"({"time":0,"events":[{"event":"scene","time":0,"name":"loading"}],"scene":"loading"})");
}

}  // namespace
}  // namespace zandor
