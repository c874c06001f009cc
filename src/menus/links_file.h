#pragma once

#include <string>
#include <string_view>

namespace zandor {

/// What the links server announces. A link that it does not give is empty.
struct Links {
    std::string updateLink;
    std::string Adds_Link;
    std::string Adds_Image_Link;
    double Latest_Version = 0;
};

/// Reads lines of a label, a blank and a value, by their position. The text comes from outside, so it
/// may be anything, and a link in the result may be of any kind.
Links parseLinks(std::string_view text);

}  // namespace zandor
