#include <gmock/gmock.h>

#include "difficulty/report.h"

namespace zandor {
namespace {

/// Measuring some levels again keeps the rows of the others, which are read back from the page.
TEST(DifficultyReport, ReadsBackEveryRowThatItWrote) {
    const std::vector<Difficulty> results{
        {.level = 1, .touchesPerSecond = 2},
        {.level = 12, .touchesPerSecond = 3, .basket = {{Tool::Hammer}, {Tool::Spray, 1}, {Tool::Racket}}},
        {.level = 40, .basket = {{Tool::Hammer}, {Tool::Ice, 12}, {Tool::SpyBug, 3}}},
    };
    const std::string page = "# How hard?\n\n| a | table | of | something else |\n\n## Level by level\n\n";
    EXPECT_EQ(readTable(page + table(results)), results);
    EXPECT_THAT(readTable(page), testing::IsEmpty());
}

}  // namespace
}  // namespace zandor
