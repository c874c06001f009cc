#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zandor {

/// Cuts `text` at each separator. Empty pieces count, except at the very start and the very end.
/// The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The number, 0 or more, that a field holds with nothing but white space around it.
std::optional<int> wholeNumber(std::string_view field);

}  // namespace zandor
