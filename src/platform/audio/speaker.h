#pragma once

#include <string>
#include <vector>

#include "platform/time/duration.h"

namespace zandor {

/// Audio channels are numbered from 1 to `channelCount`.
using Channel = int;
inline constexpr int channelCount = 32;

/// What turns sound files into sound. Any number of long pieces can play at once.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Gets the files ready without holding up the caller; they may be played at once.
    virtual void load(const std::vector<std::string>& files) = 0;

    /// Plays from the start, in place of whatever the channel held.
    virtual void play(Channel channel, const std::string& file, bool loop) = 0;
    virtual void pause(Channel channel) = 0;
    virtual void resume(Channel channel) = 0;
    virtual void stop(Channel channel) = 0;
    /// From 0 to 1; it stays with the channel.
    virtual void setVolume(Channel channel, double volume) = 0;
    /// Playing or paused.
    [[nodiscard]] virtual bool isActive(Channel channel) const = 0;
};

}  // namespace zandor
