/*
 * Cuts text into pieces, reads numbers from fields, and rebuilds a file of records line by line,
 * leaving it to a callback to judge each line.
 */
#include "platform/files/text_fields.h"

#include <algorithm>
#include <charconv>

namespace zandor {

std::vector<std::string_view> split(std::string_view text, char separator) {
    if (text.starts_with(separator)) text.remove_prefix(1);
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find(separator)));
        // The last piece may have no separator after it, so min keeps the cut within the text:
        // "a,,b" gives "a", "" and "b".
        text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
    }
    return pieces;
}

std::optional<int> wholeNumber(std::string_view field) {
    constexpr std::string_view space = " \t\r\n";
    const std::size_t first = field.find_first_not_of(space);
    if (first == std::string_view::npos) return std::nullopt;

    int number = 0;
    const char* const end = field.data() + field.find_last_not_of(space) + 1;
    const auto [stop, error] = std::from_chars(field.data() + first, end, number);
    // Anything left before end fails, so " 42 " gives 42 but "4 2" gives none; a number too big
    // for int sets error.
    if (error != std::errc{} || stop != end || number < 0) return std::nullopt;
    return number;
}

std::optional<std::string> textWithRecord(const Folder::Beginning& old, std::string_view line,
                                          const std::function<RecordLine(std::string_view)>& standing) {
    std::string newText;
    bool stored = false;
    for (const std::string_view oldLine : split(old.text, '\n')) {
        const RecordLine kind = standing(oldLine);
        if (kind == RecordLine::damaged && !old.whole) continue;
        if (!stored && kind == RecordLine::better) return std::nullopt;
        // Only the first matching line is replaced; later lines of the same record stay, whether
        // better or worse.
        const bool replaced = !stored && kind == RecordLine::worse;
        stored = stored || replaced;
        newText.append(replaced ? line : oldLine).append("\n");
    }
    if (!stored) newText.append(line).append("\n");
    return newText;
}

}  // namespace zandor
