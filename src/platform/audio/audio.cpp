/*
 * Keeps a pause flag, a volume and a fade for each channel beside the speaker that makes the
 * sound. Playing resets the first and last of these but keeps the volume.
 */
#include "platform/audio/audio.h"

namespace zandor {

std::optional<Channel> Audio::play(const std::string& file, PlayOptions options) {
    const std::optional<Channel> channel = options.channel ? options.channel : freeChannel();
    // A busy channel is refused, not interrupted; a paused one counts as busy.
    if (!channel || isActive(*channel)) return std::nullopt;

    State& state = stateOf(*channel);
    state.paused = false;
    state.fade.cancel();
    // A fade lowers only the speaker's volume, so the stored one is set again here.
    speaker_->setVolume(*channel, state.volume);
    speaker_->play(*channel, file, options.loop);
    played(file, *channel);
    return channel;
}

void Audio::pause(Channel channel) {
    if (!isActive(channel)) return;
    stateOf(channel).paused = true;
    speaker_->pause(channel);
}

bool Audio::resume(Channel channel) {
    if (!std::exchange(stateOf(channel).paused, false)) return false;
    speaker_->resume(channel);
    return true;
}

void Audio::stop(Channel channel) {
    stateOf(channel).paused = false;
    speaker_->stop(channel);
}

void Audio::fadeOut(Channel channel, Duration time) {
    constexpr int steps = 30;
    const auto lower = [this, channel, left = steps]() mutable {
        // At volume 0.6 the first step gives 0.6 * 29 / 30 = 0.58 and the thirtieth gives 0, which
        // stops the channel.
        speaker_->setVolume(channel, volume(channel) * --left / steps);
        if (left == 0) stop(channel);
    };
    stateOf(channel).fade = fades_.every(time / steps, lower, steps);
}

void Audio::setVolume(Channel channel, double volume) {
    stateOf(channel).volume = volume;
    speaker_->setVolume(channel, volume);
}

std::optional<Channel> Audio::freeChannel() const {
    for (Channel channel = reserved_ + 1; channel <= channelCount; ++channel) {
        if (!isActive(channel)) return channel;
    }
    return std::nullopt;
}

}  // namespace zandor
