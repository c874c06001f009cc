#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "difficulty/search.h"

namespace zandor {

/// One row of the table.
std::string tableRow(const Difficulty& result);
/// In Markdown: the levels that miss the aim, and a table of all.
std::string table(const std::vector<Difficulty>& results);
/// The rows of a table that `table` wrote, in its order; what is not such a row is passed over.
std::vector<Difficulty> readTable(std::string_view page);
/// In SVG: a bar for each level, against the aim.
std::string plot(const std::vector<Difficulty>& results);

}  // namespace zandor
