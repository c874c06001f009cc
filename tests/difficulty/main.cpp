/*
 * Measures how hard the chosen levels are, several at a time, and prints a row as each is done. If
 * a docs folder is given, the results are merged into the table already there and the plot is
 * drawn again. An error on the way ends the program with a message and a failure code.
 */
#include <atomic>
#include <future>
#include <iostream>
#include <map>
#include <numeric>
#include <ranges>
#include <thread>

#include <CLI/CLI.hpp>

#include "core/game/levelsdata.h"
#include "difficulty/report.h"
#include "platform/files/folder.h"

namespace zandor {
namespace {

std::vector<Difficulty> measureAll(const std::vector<int>& levels, unsigned jobs) {
    // Sized in advance, so each worker writes to a slot of its own and no lock is needed. The
    // results keep the order of the levels, while the printed rows come in the order of finishing.
    std::vector<Difficulty> results(levels.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to a single worker, and a slow level doesn't hold up
        // the others.
        for (std::size_t i = next++; i < levels.size(); i = next++) {
            results[i] = measureDifficulty(levels[i]);
            std::cout << tableRow(results[i]) << std::flush;
        }
    };
    // Without this policy the work might be put off until get and run one after another.
    std::vector<std::future<void>> workers;
    while (workers.size() < jobs) workers.push_back(std::async(std::launch::async, work));
    // Passes on a worker's exception. The remaining futures wait for their threads when destroyed,
    // before the locals that those threads use.
    for (std::future<void>& worker : workers) worker.get();
    return results;
}

/// What stands above the page's last heading is written by hand, and is kept; so are the rows of the levels
/// that were not measured this time.
void writeReport(const Folder& docs, const std::vector<Difficulty>& results) {
    const std::string heading = "## Level by level\n\n";
    const std::string page = docs.read("difficulty.md").value_or("");
    std::map<int, Difficulty> rows;
    for (const Difficulty& row : readTable(page)) rows[row.level] = row;
    // Comes after the old rows so that new results replace them; the map also sorts by level.
    for (const Difficulty& result : results) rows[result.level] = result;
    const std::vector<Difficulty> all{std::views::values(rows).begin(), std::views::values(rows).end()};

    const bool written =
        docs.write("difficulty.md", page.substr(0, page.find(heading)) + heading + table(all)) &&
        docs.write("difficulty.svg", plot(all));
    if (!written) throw std::runtime_error("cannot write the report");
}

}  // namespace
}  // namespace zandor

int main(int count, char** arguments) {
    using namespace zandor;

    try {
        std::vector<int> levels(lastLevel);
        std::iota(levels.begin(), levels.end(), 1);
        // The hardware count may be 0 when unknown, and with no jobs nothing would be measured.
        unsigned jobs = std::max(std::thread::hardware_concurrency(), 1U);
        std::optional<std::string> docs;

        CLI::App app{
            "Finds the fewest touches a second with which the playtest bot wins each level of Zandor."};
        app.add_option("levels", levels, "By default, all")->check(CLI::Range(1, lastLevel));
        app.add_option("--jobs", jobs, "How many levels to play at once")->check(CLI::PositiveNumber);
        app.add_option("--docs", docs, "The folder in which to bring difficulty.md and its plot up to date");
        // Returns from main by itself after a help request or a bad argument.
        CLI11_PARSE(app, count, arguments);

        const std::vector<Difficulty> results = measureAll(levels, jobs);
        if (docs) writeReport(Folder{*docs}, results);
    } catch (const std::exception& error) {
        std::cerr << "zandor-difficulty: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
