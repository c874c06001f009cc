#pragma once

#include <vector>

#include "platform/sdl/drawing/bitmap.h"
#include "platform/sdl/drawing/quad.h"
#include "platform/sdl/objects.h"

namespace zandor {

/// A bitmap on the graphics card. One that is too tall for the card is kept in strips.
class Texture {
public:
    Texture(SDL_Renderer& renderer, const Bitmap& bitmap) : Texture(renderer, bitmap, tallestFor(renderer)) {}
    Texture(SDL_Renderer& renderer, const Bitmap& bitmap, int tallestStrip);

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] std::size_t bytes() const {
        return static_cast<std::size_t>(size_.width * size_.height) * sizeof(Colour);
    }

    void draw(const Quad& quad) const { draw(quad, Box::fromCorner({}, size_)); }
    /// Stretches `part`, in pixels of the bitmap, over the quad, tinted by its colour.
    void draw(const Quad& quad, Box part) const;

private:
    struct Strip {
        OwnedTexture texture;
        SDL_Rect shown;  ///< The part of the bitmap that this strip draws.
        int firstRow;    ///< It holds a row more at each cut, for smooth scaling to blend with.
    };

    static int tallestFor(SDL_Renderer& renderer);

    SDL_Renderer* renderer_;
    Size size_;
    bool opaque_;
    std::vector<Strip> strips_;
};

}  // namespace zandor
