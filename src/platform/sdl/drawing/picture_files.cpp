/*
 * Finds, measures and loads PNG files. Sizes come from the file's header, and the game's own are
 * divided by the density to give points. Pictures from outside must also pass a limit on their
 * sides and a trial decoding before size() reports them.
 */
#include "platform/sdl/drawing/picture_files.h"

#include <stdexcept>

#include "platform/sdl/drawing/png_file.h"
#include "platform/sdl/drawing/resample.h"

namespace zandor {
namespace {

/// A few bytes of PNG can claim gigabytes of pixels.
constexpr double longestSideFromOutside = 2048;

bool decodes(const std::filesystem::path& file) {
    try {
        readPng(file);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

std::vector<std::string> PictureFiles::names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator{folder_}) {
        if (entry.path().extension() == ".png") found.push_back(entry.path().filename());
    }
    return found;
}

std::optional<Size> PictureFiles::size(const std::string& file) const {
    // Joining an absolute path to the folder yields that path alone, so this serves pictures from
    // outside too.
    const std::optional<Size> pixels = pngSize(folder_ / file);
    if (!pixels) return std::nullopt;
    if (!isFromOutside(file)) return Size{pixels->width / density, pixels->height / density};
    // The sides are checked first, so that an oversized picture is turned down before any
    // decoding.
    if (std::max(pixels->width, pixels->height) > longestSideFromOutside || !decodes(file))
        return std::nullopt;
    return pixels;
}

bool PictureFiles::isBackdrop(const std::string& file) const {
    if (isFromOutside(file)) return false;
    // A missing file counts as zero by zero, and so is no backdrop.
    const auto [width, height] = size(file).value_or(Size{});
    return width >= contentSize.width && height >= contentSize.height &&
           !exists((folder_ / file).replace_extension(".json"));
}

Bitmap PictureFiles::load(const std::string& file, double scale) const {
    Bitmap bitmap = readPng(folder_ / file);
    const auto scaled = [scale](int length) {
        // A very thin picture keeps at least one pixel: 2 at a scale of 0.2 would round to 0.
        return std::max(1, static_cast<int>(std::lround(length * scale)));
    };
    if (scale < 1) bitmap = resampled(bitmap, scaled(bitmap.width), scaled(bitmap.height));
    bleedEdges(bitmap);
    return bitmap;
}

}  // namespace zandor
