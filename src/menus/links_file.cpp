#include "menus/links_file.h"

#include <charconv>
#include <cmath>

#include "platform/files/text_fields.h"

namespace zandor {
namespace {

std::string_view valueOf(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::vector<std::string_view> fields = split(line, ' ');
    return fields.size() > 1 ? fields[1] : std::string_view{};
}

/// 0 for anything but a number.
double versionIn(std::string_view value) {
    double version = 0;
    const char* const end = value.data() + value.size();
    // The whole value must be a finite number: "1.5" gives 1.5, while "1.5b", "inf" and an empty
    // value give 0.
    return std::from_chars(value.data(), end, version).ptr == end && std::isfinite(version) ? version : 0;
}

}  // namespace

Links parseLinks(std::string_view text) {
    const std::vector<std::string_view> lines = split(text, '\n');
    const auto valueOnLine = [&](std::size_t number) {
        return std::string{number <= lines.size() ? valueOf(lines[number - 1]) : ""};
    };
    return {.updateLink = valueOnLine(2),
            .Adds_Link = valueOnLine(3),
            .Adds_Image_Link = valueOnLine(4),
            .Latest_Version = versionIn(valueOnLine(6))};
}

}  // namespace zandor
