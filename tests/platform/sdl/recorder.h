#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/sdl/sound/sound_stream.h"

namespace zandor {

using Recording = std::vector<SoundFrame>;

/// The game's real mixer, playing through SDL's disk driver into a pipe. It waits whenever the pipe is
/// full, so it runs exactly as fast as it is listened to.
class Recorder {
public:
    Recorder();
    ~Recorder();

    [[nodiscard]] Speaker& speaker() const { return *speaker_; }

    /// The next frames to come out.
    Recording record(std::size_t frames);
    /// The same, from the first frame that is not silent.
    Recording recordFromOnset(std::size_t frames);
    /// Passes over what was mixed before this moment.
    void catchUp();
    /// Holds the mixer during `action`, so that the sounds it starts begin in the same frame.
    static void atOnce(const std::function<void()>& action);

private:
    std::array<int, 2> pipe_{};
    std::unique_ptr<Speaker> speaker_;
};

}  // namespace zandor
