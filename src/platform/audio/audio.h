#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/speaker.h"
#include "platform/signal.h"
#include "platform/time/timeline.h"

namespace zandor {

struct PlayOptions {
    /// Without one, the first free channel that is not reserved.
    std::optional<Channel> channel;
    bool loop = false;
};

/// Numbered audio channels, the first few of which can be kept for those who name them.
class Audio {
public:
    Audio(Clock& clock, std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)), fades_(clock) {}

    void reserveChannels(int count) { reserved_ = count; }
    void load(const std::vector<std::string>& files) { speaker_->load(files); }

    /// Gives the channel, or none when the one named, or every free one, is busy.
    std::optional<Channel> play(const std::string& file, PlayOptions options = {});
    void pause(Channel channel);
    /// True when there was a paused sound to resume.
    bool resume(Channel channel);
    void stop(Channel channel);
    /// Lowers the sound to silence and stops it; the channel keeps its volume for the next.
    void fadeOut(Channel channel, Duration time);

    void setVolume(Channel channel, double volume);
    [[nodiscard]] double volume(Channel channel) const { return stateOf(channel).volume; }
    /// Playing or paused.
    [[nodiscard]] bool isActive(Channel channel) const { return speaker_->isActive(channel); }
    [[nodiscard]] bool isPaused(Channel channel) const { return stateOf(channel).paused; }

    Signal<const std::string&, Channel> played;

private:
    struct State {
        bool paused = false;
        double volume = 1;
        ScopedTask fade;
    };

    [[nodiscard]] std::optional<Channel> freeChannel() const;
    [[nodiscard]] State& stateOf(Channel channel) {
        return states_.at(static_cast<std::size_t>(channel - 1));
    }
    [[nodiscard]] const State& stateOf(Channel channel) const {
        return states_.at(static_cast<std::size_t>(channel - 1));
    }

    std::unique_ptr<Speaker> speaker_;
    Timeline fades_;
    int reserved_ = 0;
    std::array<State, channelCount> states_;
};

}  // namespace zandor
