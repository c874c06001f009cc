#pragma once

#include <SDL.h>

namespace zandor {

/// Keeps one of SDL's subsystems running, if it will start.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flag_);
    }

    [[nodiscard]] bool running() const { return running_; }

private:
    Uint32 flag_;
    bool running_;
};

}  // namespace zandor
