/*
 * Feeds a script of commands line by line to three drivers: the two with seed 7 have to give equal
 * answers throughout, and the one with seed 8 has to differ at least once.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace zandor {
namespace {

// .ci/run gives the same commands to the drivers of two builds.
TEST(Determinism, TwoGamesOfOneSeedAgreeThoughTheyTakeTurnsAndAnotherSeedDiffers) {
    Driver one{{.seed = 7}};
    Driver twin{{.seed = 7}};
    Driver stranger{{.seed = 8}};
    bool strangerAgrees = true;

    std::ifstream script{ZANDOR_DETERMINISM_SCRIPT};
    for (std::string command; std::getline(script, command);) {
        const std::string answer = one.answer(command);
        ASSERT_THAT(answer, testing::StartsWith(R"({"time":)")) << command;
        if (command.starts_with("wait")) {
            EXPECT_NE(answer.find("killed"), std::string::npos);
        }
        // One different answer settles it: the flag stays false and the stranger gets no more
        // commands.
        strangerAgrees = strangerAgrees && stranger.answer(command) == answer;
        ASSERT_TRUE(twin.answer(command) == answer) << command;
    }
    // This also fails if the script is empty or cannot be opened, as the flag is then still true.
    EXPECT_FALSE(strangerAgrees);
}

}  // namespace
}  // namespace zandor
