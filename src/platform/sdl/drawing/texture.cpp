/*
 * Uploads a bitmap as one or more horizontal strips and draws any part of it as if it were a
 * single texture. The constructor cuts the strips with a spare row at each inner edge, and draw
 * picks those that the wanted part touches and places them around a common pivot.
 */
#include "platform/sdl/drawing/texture.h"

#include <limits>

#include "platform/sdl/drawing/convert.h"

namespace zandor {

Texture::Texture(SDL_Renderer& renderer, const Bitmap& bitmap, int tallestStrip)
    : renderer_(&renderer),
      size_(sizeOf(bitmap.width, bitmap.height)),
      opaque_(std::ranges::all_of(bitmap.pixels, [](Colour pixel) { return pixel.alpha == 255; })) {
    // Two rows are set aside for the neighbours' pixels, so tallestStrip must be more than 2 for
    // the loop to advance. With 10 rows and a limit of 6, the strips show rows 0-3, 4-7 and 8-9,
    // and hold rows 0-4, 3-8 and 7-9.
    const int stride = std::min(tallestStrip - 2, bitmap.height);
    for (int top = 0; top < bitmap.height; top += stride) {
        const int bottom = std::min(top + stride, bitmap.height);
        const int firstRow = std::max(top - 1, 0);
        const int rows = std::min(bottom + 1, bitmap.height) - firstRow;
        OwnedTexture texture{orFailTo(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                        SDL_TEXTUREACCESS_STATIC, bitmap.width, rows),
                                      "make a texture")};
        SDL_UpdateTexture(texture.get(), nullptr, &bitmap.at(0, firstRow), bitmap.pitch());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        strips_.push_back({std::move(texture), {0, top, bitmap.width, bottom - top}, firstRow});
    }
}

void Texture::draw(const Quad& quad, Box part) const {
    const SDL_Rect whole = wholePixels(part);
    const Box target = quad.isUpright() ? quad.snapped() : quad.box;
    const double rowHeight = target.size().height / std::max(whole.h, 1);
    // Where nothing shows through, blending can be left out.
    const bool covers = opaque_ && quad.colour.alpha == 255;

    for (const Strip& strip : strips_) {
        SDL_Rect source;
        if (!SDL_IntersectRect(&whole, &strip.shown, &source)) continue;
        const Point corner{target.left, target.top + (source.y - whole.y) * rowHeight};
        const SDL_FRect slice = toSdl(Box::fromCorner(corner, {target.size().width, source.h * rowHeight}));
        // SDL takes the pivot relative to the slice's own corner. Giving the whole quad's centre
        // makes the strips turn together as one picture.
        const SDL_FPoint pivot = toSdl(target.centre() - corner);
        // From rows of the bitmap to rows of this strip's texture; the corner above needs the
        // former.
        source.y -= strip.firstRow;

        SDL_Texture* texture = strip.texture.get();
        SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, quad.colour.red, quad.colour.green, quad.colour.blue);
        SDL_SetTextureAlphaMod(texture, quad.colour.alpha);
        SDL_RenderCopyExF(renderer_, texture, &source, &slice, quad.rotation.value, &pivot, SDL_FLIP_NONE);
    }
}

int Texture::tallestFor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // A renderer that reports 0 sets no limit, so the bitmap stays in one strip.
    return info.max_texture_height > 0 ? info.max_texture_height : std::numeric_limits<int>::max();
}

}  // namespace zandor
