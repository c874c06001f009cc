#pragma once

#include <optional>
#include <variant>
#include <vector>

#include <SDL.h>

#include "platform/input.h"
#include "platform/sdl/viewport.h"

namespace zandor {

using Input = std::variant<Touch, Key, ApplicationEvent>;

/// How the positions in SDL's events come to content points.
struct WindowGeometry {
    /// In the units of the mouse.
    Size size;
    Size pixels;
    Viewport viewport;
};

/// Turns SDL's events into the game's input, so that each thing the player does arrives once.
class EventTranslator {
public:
    /// A touch that begins on a suspended game resumes it first: not every desktop gives the focus with it.
    std::vector<Input> translate(const SDL_Event& event, const WindowGeometry& window);

    /// Between a suspend and the resume that follows it.
    [[nodiscard]] bool suspended() const { return suspended_; }

private:
    std::optional<Input> fromEvent(const SDL_Event& event, const WindowGeometry& window);
    std::optional<Input> fromWindow(const SDL_WindowEvent& event);
    std::optional<Input> setSuspended(bool suspended);
    bool isWorthTelling(const Touch& touch);

    bool suspended_ = false;
    Point lastMousePosition_;
};

}  // namespace zandor
