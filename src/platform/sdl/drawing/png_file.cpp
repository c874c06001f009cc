#include "platform/sdl/drawing/png_file.h"

#include <array>
#include <mutex>
#include <string_view>

#include <SDL_image.h>

#include "platform/sdl/drawing/surface.h"

namespace zandor {
namespace {

/// The signature, then the length and the name of the chunk that holds the size.
constexpr std::string_view pngOpening{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

/// SDL_image would set itself up on first use, but not safely with two threads reading.
void setUpDecoder() {
    static std::once_flag once;
    std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

}  // namespace

std::optional<Size> pngSize(const std::filesystem::path& file) {
    const OwnedFile source{SDL_RWFromFile(file.c_str(), "rb")};
    std::array<char, pngOpening.size()> opening{};
    if (!source || SDL_RWread(source.get(), opening.data(), opening.size(), 1) != 1) return std::nullopt;
    if (std::string_view{opening.data(), opening.size()} != pngOpening) return std::nullopt;

    const double width = SDL_ReadBE32(source.get());
    const double height = SDL_ReadBE32(source.get());
    return Size{width, height};
}

Bitmap readPng(const std::filesystem::path& file) {
    setUpDecoder();
    const std::string action = "read the picture " + file.string();
    const OwnedFile source{orFailTo(SDL_RWFromFile(file.c_str(), "rb"), action)};
    const OwnedSurface decoded{orFailTo(IMG_LoadPNG_RW(source.get()), action)};

    Bitmap bitmap{decoded->w, decoded->h, {.alpha = 0}};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) failTo(action);
    return bitmap;
}

void writePng(Bitmap bitmap, const std::filesystem::path& file) {
    setUpDecoder();
    if (IMG_SavePNG(surfaceOver(bitmap).get(), file.c_str()) != 0) failTo("write " + file.string());
}

}  // namespace zandor
