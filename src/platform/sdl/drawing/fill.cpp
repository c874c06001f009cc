#include "platform/sdl/drawing/fill.h"

#include <vector>

#include "platform/sdl/drawing/convert.h"

namespace zandor {
namespace {

/// A corner of a convex shape, half a pixel inside and half a pixel outside its true edge.
struct Corner {
    Point inner;
    Point outer;
};

/// Fills the shape, with a rim one pixel wide over which it fades to nothing.
void fillFeathered(SDL_Renderer& renderer, Point centre, const std::vector<Corner>& corners, Colour colour) {
    const int count = 2 * static_cast<int>(corners.size());
    std::vector<SDL_Vertex> vertices;
    std::vector<int> triangles;
    for (const auto& [inner, outer] : corners) {
        const int here = static_cast<int>(vertices.size());
        const int next = (here + 2) % count;
        vertices.push_back({.position = toSdl(centre + inner), .color = toSdl(colour)});
        vertices.push_back({.position = toSdl(centre + outer), .color = toSdl(faded(colour, 0))});
        triangles.insert(triangles.end(), {here, here + 1, next + 1, here, next + 1, next});
        if (here > 0 && next > 0) triangles.insert(triangles.end(), {0, here, next});
    }
    SDL_RenderGeometry(&renderer, nullptr, vertices.data(), count, triangles.data(),
                       static_cast<int>(triangles.size()));
}

}  // namespace

void fillRectangle(SDL_Renderer& renderer, const Quad& quad) {
    if (quad.isUpright()) {
        const SDL_FRect box = toSdl(quad.snapped());
        if (box.w <= 0 || box.h <= 0) return;
        SDL_SetRenderDrawColor(&renderer, quad.colour.red, quad.colour.green, quad.colour.blue,
                               quad.colour.alpha);
        SDL_RenderFillRectF(&renderer, &box);
        return;
    }

    const Size size = quad.box.size();
    std::vector<Corner> corners;
    for (const Point side : {Point{-1, -1}, Point{1, -1}, Point{1, 1}, Point{-1, 1}}) {
        const auto grownBy = [&](double pixels) {
            const Point diagonal{side.x * std::max(size.width + pixels, 0.0),
                                 side.y * std::max(size.height + pixels, 0.0)};
            return rotated(diagonal / 2, quad.rotation);
        };
        corners.push_back({grownBy(-1), grownBy(+1)});
    }
    // A line thinner than a pixel is drawn fainter instead.
    fillFeathered(renderer, quad.box.centre(), corners,
                  faded(quad.colour, std::min(size.width, size.height)));
}

void fillCircle(SDL_Renderer& renderer, const Quad& quad) {
    const double radius = quad.box.size().width / 2;
    const int sides = 8 + wholePixels(7 * std::sqrt(radius));  // None strays by a tenth of a pixel.
    std::vector<Corner> corners;
    for (int i = 0; i < sides; ++i) {
        const Point outwards = rotated({1, 0}, {360.0 * i / sides});
        corners.push_back({outwards * std::max(radius - 0.5, 0.0), outwards * (radius + 0.5)});
    }
    fillFeathered(renderer, quad.box.centre(), corners, quad.colour);
}

}  // namespace zandor
