#pragma once

#include <filesystem>
#include <optional>

#include "platform/sdl/renderer.h"
#include "platform/sdl/subsystem.h"

namespace zandor {

/// The game's window. Its shape at the start decides the screen in content points for the whole run;
/// resized, it shows that same screen letterboxed.
class Window {
public:
    /// Without a size it is as large as suits the desktop. Throws when there is no display.
    Window(const std::filesystem::path& assets, std::optional<Size> size);

    /// Draws nothing while the window cannot be seen, or still shows an equal list; tells whether it drew.
    bool show(DrawList list);
    /// Learns from any event whether what the window shows has been lost.
    void notice(const SDL_Event& event);

    /// In the desktop's units, as the mouse has them. A dense display has more `pixels()` than that.
    [[nodiscard]] Size size() const;
    [[nodiscard]] Size pixels() const;
    [[nodiscard]] const Renderer& renderer() const { return renderer_; }
    Renderer& renderer() { return renderer_; }

private:
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    OwnedRenderer output_;
    Renderer renderer_;
    std::optional<DrawList> shown_;
};

}  // namespace zandor
