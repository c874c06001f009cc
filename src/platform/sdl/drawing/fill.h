#pragma once

#include <SDL.h>

#include "platform/sdl/drawing/quad.h"

namespace zandor {

/// Edges that do not run along the pixels are smoothed.
void fillRectangle(SDL_Renderer& renderer, const Quad& quad);
void fillCircle(SDL_Renderer& renderer, const Quad& quad);

}  // namespace zandor
