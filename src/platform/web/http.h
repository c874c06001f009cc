#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "platform/web/download_limits.h"

namespace zandor {

/// Fetches an http or https address, following redirects to others of the kind, and blocks meanwhile.
/// None for any failure, any status but 2xx, or as soon as `stop` is requested.
std::optional<std::string> httpGet(const std::string& url, DownloadLimits limits,
                                   const std::stop_token& stop);

}  // namespace zandor
