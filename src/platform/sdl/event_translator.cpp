/*
 * Filters SDL's events and turns those that matter into touches, keys and application events.
 * translate sends an event to the helper for its type, where no value means that it is ignored.
 * Touches then pass a check that thins out mouse movement, and one that begins while the game is
 * suspended is preceded by a resume. The state kept between events is the suspended flag and the
 * last mouse position that was passed on.
 */
#include "platform/sdl/event_translator.h"

#include <utility>

namespace zandor {
namespace {

/// No touch screen numbers a finger so.
constexpr std::int64_t mouseFinger = -1;

// SDL makes a mouse event of every touch, and can make a touch of every click: only the originals count.

std::optional<Input> fromMouse(TouchPhase phase, Uint32 mouse, int x, int y, const WindowGeometry& window) {
    if (mouse == SDL_TOUCH_MOUSEID) return std::nullopt;
    // Mouse positions come in window units, which differ from pixels on dense screens: x 100 in a
    // window 800 wide with 1600 pixels becomes 200.
    const Point pixel{x * window.pixels.width / window.size.width,
                      y * window.pixels.height / window.size.height};
    return Touch{phase, window.viewport.toContent(pixel), mouseFinger};
}

std::optional<Input> fromButton(TouchPhase phase, const SDL_MouseButtonEvent& event,
                                const WindowGeometry& window) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return fromMouse(phase, event.which, event.x, event.y, window);
}

std::optional<Input> fromMotion(const SDL_MouseMotionEvent& event, const WindowGeometry& window) {
    // Movement counts as a drag while the left button is held; mere hovering is dropped.
    if ((event.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
    return fromMouse(TouchPhase::moved, event.which, event.x, event.y, window);
}

std::optional<Input> fromFinger(TouchPhase phase, const SDL_TouchFingerEvent& event,
                                const WindowGeometry& window) {
    // The types above DIRECT are trackpads, whose fingers do not point at places on the screen. An
    // unknown type lies below it and is let through.
    const bool onTrackpad = SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT;
    if (event.touchId == SDL_MOUSE_TOUCHID || onTrackpad) return std::nullopt;
    // SDL gives finger positions as fractions of the window, from 0 to 1.
    const Point pixel{event.x * window.pixels.width, event.y * window.pixels.height};
    return Touch{phase, window.viewport.toContent(pixel), event.fingerId};
}

std::optional<Input> fromKey(const SDL_KeyboardEvent& event) {
    // A key that is held down counts once.
    if (event.repeat != 0) return std::nullopt;
    return event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK ? Key::back : Key::other;
}

}  // namespace

std::vector<Input> EventTranslator::translate(const SDL_Event& event, const WindowGeometry& window) {
    const std::optional<Input> input = fromEvent(event, window);
    if (!input) return {};
    const auto* touch = std::get_if<Touch>(&*input);
    if (touch && !isWorthTelling(*touch)) return {};
    if (touch && touch->phase == TouchPhase::began) {
        // The resume has to come before the touch. A focus event that follows finds the flag
        // already cleared and adds no second resume.
        if (const std::optional<Input> resume = setSuspended(false)) return {*resume, *input};
    }
    return {*input};
}

/// Some mice report every pixel, a thousand times a second, and would drag quite unlike a finger.
bool EventTranslator::isWorthTelling(const Touch& touch) {
    constexpr double shortestMove = 4;
    if (touch.finger != mouseFinger) return true;
    // The distance is taken from the last position passed on, not from the last event, so slow
    // movement adds up: of steps of 1 in a straight line, the fourth gets through. Beginnings and
    // ends pass regardless.
    if (touch.phase == TouchPhase::moved && distance(lastMousePosition_, touch.position) < shortestMove)
        return false;
    lastMousePosition_ = touch.position;
    return true;
}

std::optional<Input> EventTranslator::fromEvent(const SDL_Event& event, const WindowGeometry& window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return fromButton(TouchPhase::began, event.button, window);
        case SDL_MOUSEMOTION: return fromMotion(event.motion, window);
        case SDL_MOUSEBUTTONUP: return fromButton(TouchPhase::ended, event.button, window);
        case SDL_FINGERDOWN: return fromFinger(TouchPhase::began, event.tfinger, window);
        case SDL_FINGERMOTION: return fromFinger(TouchPhase::moved, event.tfinger, window);
        case SDL_FINGERUP: return fromFinger(TouchPhase::ended, event.tfinger, window);
        case SDL_KEYDOWN: return fromKey(event.key);
        case SDL_WINDOWEVENT: return fromWindow(event.window);
        case SDL_QUIT: return ApplicationEvent::applicationExit;
        default: return std::nullopt;
    }
}

std::optional<Input> EventTranslator::fromWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Minimising a window can bring both of these events; setSuspended lets the first through
        // and swallows the second.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return setSuspended(true);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: return setSuspended(false);
        default: return std::nullopt;
    }
}

std::optional<Input> EventTranslator::setSuspended(bool suspended) {
    // The flag is set either way, but an input comes out just when it changes, so suspends and
    // resumes alternate.
    if (std::exchange(suspended_, suspended) == suspended) return std::nullopt;
    return suspended ? ApplicationEvent::applicationSuspend : ApplicationEvent::applicationResume;
}

}  // namespace zandor
