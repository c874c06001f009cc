#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace zandor {

/// Each target defines this.
void fuzz(std::string_view text);

inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace zandor

// NOLINTNEXTLINE(misc-definitions-in-headers): a target is one file, and libFuzzer calls it by this name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zandor::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
