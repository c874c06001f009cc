#pragma once

#include <filesystem>
#include <optional>

#include "platform/geometry.h"
#include "platform/sdl/drawing/bitmap.h"

namespace zandor {

/// In pixels, from the file's first bytes alone. None unless they are those of a PNG.
std::optional<Size> pngSize(const std::filesystem::path& file);

/// Both throw with the file's name.
Bitmap readPng(const std::filesystem::path& file);
void writePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace zandor
