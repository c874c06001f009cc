#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/folder.h"

namespace zandor {

/// Cuts `text` at each separator. Empty pieces count, except at the very start and the very end.
/// The pieces point into `text`.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The number, 0 or more, that a field holds with nothing but white space around it.
std::optional<int> wholeNumber(std::string_view field);

/// How a line of a file of records stands to the record that is being stored.
enum class RecordLine {
    /// Another record's line.
    other,
    /// A line that cannot be read.
    damaged,
    /// The record's line, already as good.
    better,
    /// The record's line, to be replaced.
    worse,
};

/// The new text of a file of records one a line, which now holds `old`, with `line` stored in place of the
/// first line that `standing` finds to be its record's, or added at the end. Every other line is kept as it
/// stands, damaged ones too, so that what a reader cannot make out is never lost; but when the file goes on
/// past the bound of a read, damaged lines are dropped, since the new text would otherwise run past it too,
/// where it goes unseen. None when the stored record is already as good.
std::optional<std::string> textWithRecord(const Folder::Beginning& old, std::string_view line,
                                          const std::function<RecordLine(std::string_view)>& standing);

}  // namespace zandor
