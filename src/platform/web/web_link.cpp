/*
 * Accepts an address by its scheme, in either case, and by the absence of spaces and control
 * characters.
 */
#include "platform/web/web_link.h"

#include <algorithm>
#include <cctype>

namespace zandor {

bool isWebLink(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    const auto isPrintable = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::all_of(url, isPrintable);
}

}  // namespace zandor
