/*
 * Runs the main loop, joining the window and its events to the platform. `run` makes the steps
 * that are due, shows the result, then waits in `handleEvents` for an event or the next step. Each
 * event goes first to the window, then through the translator to `deliver`. Clearing `running_`
 * ends both the main loop and the polling of events.
 */
#include "platform/sdl/window_host.h"

#include <iostream>

#include "platform/overloaded.h"
#include "platform/platform.h"
#include "platform/sdl/sound/mixer_speaker.h"
#include "platform/sdl/sound/sound_files.h"
#include "platform/time/pacer.h"

namespace zandor {
namespace {

using RealClock = std::chrono::steady_clock;

/// A suspended game runs on for this long, so that its answer, the pause dialog, has come into view.
constexpr Duration windingDown = 500ms;

/// How often a suspended game looks for pictures that were loaded in the background.
constexpr auto suspendedWait = 250ms;

}  // namespace

void WindowHost::run(Platform& platform) {
    Pacer pacer{RealClock::now()};
    while (running_) {
        // Both times are on the game's clock: suspended at 10 s, the game is stepped until that
        // clock reads 10.5 s.
        if (translator_.suspended() && platform.clock.now() >= suspendedAt_ + windingDown) {
            window_.show(platform.draw());
            handleEvents(platform, suspendedWait);
            // Starts pacing afresh, or the time spent suspended would count as steps due.
            pacer = Pacer{RealClock::now()};
            continue;
        }
        const int steps = pacer.takeStepsDue(RealClock::now());
        for (int i = 0; i < steps; ++i) platform.step();
        if (steps > 0) window_.show(platform.draw());
        // Rounded up, since 15.2 ms cut to 15 would wake the loop before the step is due.
        handleEvents(platform,
                     std::chrono::ceil<std::chrono::milliseconds>(pacer.nextStep() - RealClock::now()));
    }
}

void WindowHost::handleEvents(Platform& platform, std::chrono::milliseconds longestWait) {
    // Given no event to fill, SDL leaves the one it found in the queue for the loop below. A late
    // step makes the wait negative, which SDL could take as waiting for ever, hence the zero.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(longestWait, 0ms).count()));
    for (SDL_Event event; running_ && SDL_PollEvent(&event);) {
        window_.notice(event);
        const WindowGeometry geometry{window_.size(), window_.pixels(), window_.renderer().viewport()};
        for (const Input& input : translator_.translate(event, geometry)) deliver(platform, input);
    }
}

void WindowHost::deliver(Platform& platform, const Input& input) {
    std::visit(Overloaded{
                   [&](const Touch& touch) { platform.touch(touch); },
                   [&](Key key) { platform.key(key); },
                   [&](ApplicationEvent event) {
                       platform.applicationEvent(event);
                       // Read after the platform has handled the event; `run` counts `windingDown`
                       // from here.
                       if (event == ApplicationEvent::applicationSuspend) suspendedAt_ = platform.clock.now();
                       if (event == ApplicationEvent::applicationExit) quit();
                   },
               },
               input);
}

std::unique_ptr<Speaker> WindowHost::makeSpeaker(Clock& clock) {
    std::unique_ptr<Speaker> speaker = openMixerSpeaker(assets_);
    return speaker ? std::move(speaker) : makeSilentSpeaker(clock, assets_);
}

void WindowHost::openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "zandor: cannot open " << url << " in a browser\n";
}

void WindowHost::keepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace zandor
