#pragma once

#include <string_view>

namespace zandor {

/// Whether `url` is an http or https address, the only kind that is ever opened or downloaded.
bool isWebLink(std::string_view url);

}  // namespace zandor
