#pragma once

#include <array>
#include <span>

#include "platform/sdl/sound/sound_stream.h"

namespace zandor {

/// Turns the mix down, smoothly and just ahead of time, when many sounds together would clip.
/// A mix that stays under the ceiling is only delayed, by three milliseconds.
class Limiter {
public:
    static constexpr float ceiling = 0.9F;
    static constexpr std::size_t lookAhead = 128;

    void process(std::span<SoundFrame> frames);

private:
    std::array<SoundFrame, lookAhead> delayed_{};
    std::size_t oldest_ = 0;
    float peak_ = ceiling;   ///< Jumps to each new peak, and sinks slowly.
    float level_ = ceiling;  ///< Follows `peak_` within the look-ahead.
};

}  // namespace zandor
