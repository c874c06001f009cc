#pragma once

#include <filesystem>

namespace zandor {

/// The folder of pictures, sounds and fonts: beside the program in a build tree, under share/ once installed.
std::filesystem::path findAssets();

}  // namespace zandor
