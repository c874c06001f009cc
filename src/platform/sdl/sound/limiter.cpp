#include "platform/sdl/sound/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zandor {
namespace {

// Both for one frame. Recovering any faster would bend the waves of low notes.
constexpr float attack = 5.0F / Limiter::lookAhead;
constexpr float release = 1 - 1 / (0.25F * sampleRate);

}  // namespace

void Limiter::process(std::span<SoundFrame> frames) {
    for (SoundFrame& frame : frames) {
        peak_ = std::max({std::abs(frame.left), std::abs(frame.right), peak_ * release, ceiling});
        level_ += (peak_ - level_) * attack;
        const float gain = ceiling / level_;

        const SoundFrame due = std::exchange(delayed_[oldest_], frame);
        oldest_ = (oldest_ + 1) % lookAhead;
        frame = {due.left * gain, due.right * gain};
    }
}

}  // namespace zandor
