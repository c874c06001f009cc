/*
 * Gives SDL's objects owners that release them, and turns SDL failures into exceptions.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "platform/owned.h"

namespace zandor {

using OwnedFile = Owned<SDL_RWops, SDL_RWclose>;
using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Throws "cannot `action`", with SDL's reason.
[[noreturn]] inline void failTo(const std::string& action) {
    // SDL keeps just the latest error, so call this before any other SDL function.
    throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

template <class T>
T* orFailTo(T* object, const std::string& action) {
    // Returns the pointer unchanged, so a call can be checked and wrapped in an owner in one
    // expression.
    if (!object) failTo(action);
    return object;
}

}  // namespace zandor
