#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/drawing/bitmap.h"

namespace zandor {

/// The game's own pictures, by name, and pictures from outside, by absolute path. Any thread may use it.
class PictureFiles {
public:
    /// The pixels to a point of the game's own pictures. Those from outside have one.
    static constexpr double density = 3;

    explicit PictureFiles(const std::filesystem::path& assets) : folder_(assets / "images") {}

    /// Of the game's own pictures.
    [[nodiscard]] std::vector<std::string> names() const;

    /// In points. None when the file is missing, or is from outside and is not a sound PNG of a sane size.
    [[nodiscard]] std::optional<Size> size(const std::string& file) const;

    /// The picture made ready for drawing at `scale` of its pixels; it is never enlarged.
    [[nodiscard]] Bitmap load(const std::string& file, double scale) const;

    /// Whether the picture fills the content, and is not a sprite sheet.
    [[nodiscard]] bool isBackdrop(const std::string& file) const;

    static bool isFromOutside(const std::string& file) { return file.starts_with('/'); }

private:
    std::filesystem::path folder_;
};

}  // namespace zandor
