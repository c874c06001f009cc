/*
 * Reads a width, an `x` and a height from a text and checks their range.
 */
#include "app/pixel_size.h"

#include <sstream>
#include <stdexcept>

namespace zandor {

Size parsePixelSize(const std::string& text) {
    constexpr int shortest = 120;
    constexpr int longest = 8192;

    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream words{text};
    words >> std::noskipws >> width >> times >> height;
    // The last number must end the text, so "640x960 " fails, as does "640 x960", because blanks
    // are not skipped.
    if (!words || !words.eof() || times != 'x' || std::min(width, height) < shortest ||
        std::max(width, height) > longest) {
        throw std::runtime_error("\"" + text + "\" is not a size such as 640x960, with sides from " +
                                 std::to_string(shortest) + " to " + std::to_string(longest));
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace zandor
