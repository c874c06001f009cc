#pragma once

#include <chrono>
#include <cstddef>

namespace zandor {

/// A download that exceeds either has failed.
struct DownloadLimits {
    /// Of real time.
    std::chrono::milliseconds time = std::chrono::seconds{20};
    std::size_t bytes = std::size_t{4} << 20;
};

}  // namespace zandor
