/*
 * Feeds hand-made SDL events to an EventTranslator and checks the inputs that come out. The small
 * builders fill in only the fields that matter, and the fixture passes each event on with the same
 * window geometry, gathering the results in order. One translator lasts for a whole test, so what
 * it remembers of earlier events carries over from one call of translate to the next.
 */
#include "platform/sdl/event_translator.h"

#include <gmock/gmock.h>

namespace zandor {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::VariantWith;

/// A window that is too wide for its screen, on a display of two pixels to the mouse's unit.
class Events : public testing::Test {
protected:
    // SDL asks its video driver what kind of device a finger is on.
    Events() {
        // The override priority beats a driver named in the environment, so no real display is
        // needed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_VideoInit(nullptr);
    }
    ~Events() override { SDL_VideoQuit(); }

    std::vector<Input> translate(std::initializer_list<SDL_Event> events) {
        const Size pixels{1040, 960};
        // The content is 640 of the 1040 pixels wide, which leaves 200 at either side. A mouse at
        // (110, 20) is at pixel (220, 40), and so at (10, 20) in the content.
        const WindowGeometry window{pixels * 0.5, pixels, {Box::fromCorner({}, contentSize), pixels}};
        std::vector<Input> inputs;
        for (const SDL_Event& event : events) {
            std::ranges::copy(translator.translate(event, window), std::back_inserter(inputs));
        }
        return inputs;
    }

    EventTranslator translator;
};

// Here `which` picks the button, while the event's own field of that name takes `mouse`, the
// device.
SDL_Event button(Uint32 type, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = which, .x = 110, .y = 20}};
}

SDL_Event motion(Uint32 buttons) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = 420, .y = 480}};
}

// SDL gives a finger's place as a share of the window, so these are pixels (520, 240), or (160,
// 120) in the content.
SDL_Event finger(Uint32 type, SDL_FingerID id, SDL_TouchID device = 1) {
    return {.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = 0.5F, .y = 0.25F}};
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event window(Uint8 event) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = event}};
}

// The id matches anything unless one is given, and the last field is left open.
auto isTouch(TouchPhase phase, Point position, const testing::Matcher<std::int64_t>& id = _) {
    return VariantWith<Touch>(testing::FieldsAre(phase, position, id, _));
}

TEST_F(Events, OfTheLeftButtonAndOfEachFingerAreTouchesInContentPoints) {
    EXPECT_THAT(translate({button(SDL_MOUSEBUTTONDOWN), motion(SDL_BUTTON_LMASK), button(SDL_MOUSEBUTTONUP),
                           finger(SDL_FINGERDOWN, 4), finger(SDL_FINGERUP, 5)}),
                ElementsAre(isTouch(TouchPhase::began, {10, 20}), isTouch(TouchPhase::moved, {320, 480}),
                            isTouch(TouchPhase::ended, {10, 20}), isTouch(TouchPhase::began, {160, 120}, 4),
                            isTouch(TouchPhase::ended, {160, 120}, 5)));
}

TEST_F(Events, ThatEchoOthersOrPressNothingAreNoTouches) {
    // SDL can make mouse events out of touches and touches out of mouse events, marked by these
    // two device ids. Taking them as well would count one press twice.
    EXPECT_THAT(translate({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                           finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID),
                           button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), motion(0)}),
                IsEmpty());
}

TEST_F(Events, OfAMouseThatCreepsAreThinnedOut) {
    // The first move is reported at once and is what the creeping is measured from.
    EXPECT_EQ(translate({motion(SDL_BUTTON_LMASK)}).size(), 1U);
    SDL_Event creep = motion(SDL_BUTTON_LMASK);
    std::size_t moves = 0;
    for (int pixel = 0; pixel < 20; ++pixel) {
        --creep.motion.x;
        moves += translate({creep}).size();
    }
    // One mouse unit is one point here, so 20 units in 5 reports make one for every 4 points.
    EXPECT_EQ(moves, 5U);
}

TEST_F(Events, GiveOneBackForEachPress) {
    for (const SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        EXPECT_THAT(translate({key(SDL_KEYDOWN, code), key(SDL_KEYDOWN, code, 1), key(SDL_KEYUP, code)}),
                    ElementsAre(VariantWith<Key>(Key::back)));
    }
}

TEST_F(Events, SuspendAndResumeByTurns) {
    const auto suspend = VariantWith<ApplicationEvent>(ApplicationEvent::applicationSuspend);
    const auto resume = VariantWith<ApplicationEvent>(ApplicationEvent::applicationResume);
    // Events that change nothing add nothing: focus gained while already active gives no resume,
    // and losing focus and being minimized together give one suspend.
    EXPECT_THAT(translate({window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST),
                           window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
                           window(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre(suspend, resume));
    // A press shows that the window is in use again, so the resume comes first and the touch after
    // it.
    EXPECT_THAT(translate({window(SDL_WINDOWEVENT_FOCUS_LOST), button(SDL_MOUSEBUTTONDOWN)}),
                ElementsAre(suspend, resume, isTouch(TouchPhase::began, {10, 20})));
}

}  // namespace
}  // namespace zandor
