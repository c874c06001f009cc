#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device.h"

namespace zandor {

/// What the command line asks for.
struct Options {
    std::filesystem::path documents;
    std::optional<Size> windowSize;
    std::string platformName = Device{}.platformName;
    std::optional<std::filesystem::path> settingsFile;
};

/// None when the help or the version was asked for, and has been printed. A mistake throws with its name.
std::optional<Options> parseOptions(int count, const char* const* arguments);

/// The player's home folder, when $HOME names one.
std::optional<std::filesystem::path> homeFolder();

}  // namespace zandor
