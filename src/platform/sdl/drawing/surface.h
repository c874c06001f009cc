#pragma once

#include "platform/sdl/drawing/bitmap.h"
#include "platform/sdl/objects.h"

namespace zandor {

/// Lends SDL the pixels of `bitmap`, which must outlive the surface.
inline OwnedSurface surfaceOver(Bitmap& bitmap) {
    return OwnedSurface{
        orFailTo(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                    bitmap.pitch(), SDL_PIXELFORMAT_RGBA32),
                 "make a surface")};
}

}  // namespace zandor
