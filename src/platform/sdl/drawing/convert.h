/*
 * Turns the game's points, boxes, colours and lengths into the SDL types and whole pixels that
 * drawing needs.
 */
#pragma once

#include <SDL.h>

#include "platform/display/style.h"
#include "platform/geometry.h"

namespace zandor {

inline SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

inline SDL_FRect toSdl(Box box) {
    return {static_cast<float>(box.left), static_cast<float>(box.top), static_cast<float>(box.size().width),
            static_cast<float>(box.size().height)};
}

inline SDL_Color toSdl(Colour colour) {
    return {colour.red, colour.green, colour.blue, colour.alpha};
}

inline int wholePixels(double length) {
    return static_cast<int>(std::lround(length));
}

inline SDL_Rect wholePixels(Box box) {
    const int left = wholePixels(box.left);
    const int top = wholePixels(box.top);
    return {left, top, wholePixels(box.right) - left, wholePixels(box.bottom) - top};
}

inline Size sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

inline Size outputSize(SDL_Renderer& renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    return sizeOf(width, height);
}

// Scales the alpha that the colour already has: 200 at 0.5 gives 100. The clamp keeps the result
// within a byte.
inline Colour faded(Colour colour, double alpha) {
    colour.alpha = static_cast<std::uint8_t>(std::lround(colour.alpha * std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

}  // namespace zandor
