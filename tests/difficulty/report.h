#pragma once

#include <string>
#include <vector>

#include "difficulty/search.h"

namespace zandor {

/// One row of the table.
std::string tableRow(const Difficulty& result);
/// In Markdown: the levels that miss the aim, and a table of all.
std::string table(const std::vector<Difficulty>& results);
/// In SVG: a bar for each level, against the aim.
std::string plot(const std::vector<Difficulty>& results);

}  // namespace zandor
