/*
 * Opens the window with its renderer, and draws a list only when that would change what is seen.
 * `show` compares each list with the last one presented, kept in `shown_`; newly loaded pictures,
 * or an event that costs the window its content, empty `shown_` and so force the next draw. Video,
 * window, output and renderer are built in the order of the members, as each needs the one before.
 */
#include "platform/sdl/window.h"

#include <string_view>

#include "platform/device.h"
#include "platform/sdl/drawing/convert.h"
#include "platform/sdl/drawing/surface.h"
#include "platform/sdl/hush.h"

namespace zandor {
namespace {

Subsystem startVideo() {
    // Set before the subsystem starts, because SDL reads some hints, such as the screen saver's,
    // only at that moment.
    SDL_SetHint(SDL_HINT_APP_NAME, "Zandor");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Hush hush;
    return Subsystem{SDL_INIT_VIDEO};
}

/// Finding no display, SDL falls back on drawing into memory, which counts only when it was asked for.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string_view name = driver;
    return SDL_getenv("SDL_VIDEODRIVER") || (name != "offscreen" && name != "dummy");
}

/// Leaves room for a title bar, and keeps to eighths of a pixel to the point.
Size sizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return contentSize;
    const double fitting = std::min(desktop.w / contentSize.width, 0.93 * desktop.h / contentSize.height);
    // Rounds down to an eighth: a fitting scale of 1.3 gives floor(10.4) / 8 = 1.25. The lower
    // bound holds even on a desktop too small for it.
    return contentSize * std::clamp(std::floor(fitting * 8) / 8, 0.5, PictureFiles::density);
}

SDL_Window* openWindow(std::optional<Size> wanted) {
    if (!hasDisplay()) throw std::runtime_error("cannot open a window: there is no display");
    const Size size = wanted ? *wanted : sizeForDesktop();
    // Hidden until the constructor has set the icon and the minimum size.
    return orFailTo(SDL_CreateWindow("Zandor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     wholePixels(size.width), wholePixels(size.height),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                    "open a window");
}

}  // namespace

Window::Window(const std::filesystem::path& assets, std::optional<Size> size)
    : video_(startVideo()),
      window_(openWindow(size)),
      output_(
          orFailTo(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "draw in the window")),
      renderer_(*output_, assets, Device{.screenPixels = pixels()}.screen()) {
    Bitmap icon = PictureFiles{assets}.load("app_icon.png", 1);
    SDL_SetWindowIcon(window_.get(), surfaceOver(icon).get());
    SDL_SetWindowMinimumSize(window_.get(), 80, 120);
    SDL_StopTextInput();  // Or an input method might take the keys, or put a keyboard on the screen.
    SDL_ShowWindow(window_.get());
    renderer_.preload();
}

bool Window::show(DrawList list) {
    // Comes before the test for visibility, so that background loading is also taken in while the
    // window is minimised.
    if (renderer_.collectPictures()) shown_.reset();
    const bool unseen = (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    if (unseen || list == shown_) return false;
    renderer_.draw(list);
    SDL_RenderPresent(output_.get());
    shown_ = std::move(list);
    return true;
}

void Window::notice(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET) {
        // The snapshot was drawn into a texture whose content is now gone, so it must not be used
        // again.
        renderer_.forgetSnapshot();
        shown_.reset();
    }
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        // A list is in content points and stays equal when the window is resized, so the
        // comparison in `show` alone would skip the redraw.
        case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.reset(); break;
        default: break;
    }
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return sizeOf(width, height);
}

Size Window::pixels() const {
    return outputSize(*output_);
}

}  // namespace zandor
