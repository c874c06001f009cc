#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace zandor {

/// All sound is mixed as frames of a left and a right sample from -1 to 1, at this many a second.
inline constexpr int sampleRate = 44100;

struct SoundFrame {
    float left = 0;
    float right = 0;
};

/// One playing of a sound, decoded piece by piece.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// In frames.
    [[nodiscard]] virtual std::size_t length() const = 0;
    /// Gives the number of frames written, which falls short only at the end of the sound.
    virtual std::size_t read(std::span<SoundFrame> frames) = 0;
    virtual void rewind() = 0;
};

}  // namespace zandor
