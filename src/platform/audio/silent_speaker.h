#pragma once

#include <functional>
#include <map>

#include "platform/audio/speaker.h"
#include "platform/time/timeline.h"

namespace zandor {

/// For when there is no sound device: nothing is heard, but a channel stays busy while its sound lasts.
class SilentSpeaker : public Speaker {
public:
    using LengthOf = std::function<Duration(const std::string& file)>;

    SilentSpeaker(Clock& clock, LengthOf lengthOf) : timeline_(clock), lengthOf_(std::move(lengthOf)) {}

    /// Measures every file now, so that one that is missing fails at the start, as it does with sound.
    void load(const std::vector<std::string>& files) override {
        for (const std::string& file : files) lengthOf_(file);
    }

    void play(Channel channel, const std::string& file, bool loop) override {
        playing_[channel] = timeline_.every(
            loop ? 1h : lengthOf_(file), [] {}, loop ? forever : 1);
    }

    void pause(Channel channel) override { playing_[channel].pause(); }
    void resume(Channel channel) override { playing_[channel].resume(); }
    void stop(Channel channel) override { playing_.erase(channel); }
    void setVolume(Channel /*channel*/, double /*volume*/) override {}

    [[nodiscard]] bool isActive(Channel channel) const override {
        const auto found = playing_.find(channel);
        return found != playing_.end() && found->second.pending();
    }

private:
    Timeline timeline_;
    LengthOf lengthOf_;
    std::map<Channel, ScopedTask> playing_;
};

}  // namespace zandor
