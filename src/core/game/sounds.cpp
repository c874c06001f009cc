/*
 * Plays the game's sounds on numbered channels, under one switch for music and one for effects.
 * Effects go through `playSound`, which tests its switch and hands over to `play`; music tests its
 * own and calls `play` directly. `loops_` remembers the looping effect of each channel, so that a
 * pause and a resume can find it.
 */
#include "core/game/sounds.h"

namespace zandor {

void Sounds::initSounds() {
    if (std::exchange(loaded_, true)) return;
    audio_.reserveChannels(ironBugChannel);
    audio_.setVolume(LevelsBackgroundMusic, 0.2);
    audio_.load(soundFiles());
}

void Sounds::muteOrUnMuteMusicSounds(bool on, Channel channel) {
    switches_.music = on;
    if (!on) stopSound(channel);
    if (on && channel == MenuMusicChannel) PlayMenuMusic();
    saves_.updateGameSettings(switches_);
}

void Sounds::muteOrUnMuteEffectsSounds(bool on) {
    switches_.effects = on;
    saves_.updateGameSettings(switches_);
}

std::optional<Channel> Sounds::playSound(Sound sound, PlayOptions options) {
    return EffectsEnabled() ? play(sound, options) : std::nullopt;
}

std::optional<Channel> Sounds::play(Sound sound, PlayOptions options) {
    const std::string file{fileOf(sound)};
    return loaded_ && !file.empty() ? audio_.play(file, options) : std::nullopt;
}

void Sounds::loopSound(Sound sound, Channel channel) {
    // Noted even while effects are off, so that `resumeAllSounds` can start the loop if they have
    // been switched on since.
    loops_[channel] = sound;
    playSound(sound, {.channel = channel, .loop = true});
}

void Sounds::stopSound(Channel channel) {
    loops_.erase(channel);
    audio_.stop(channel);
}

void Sounds::PlayMenuMusic() {
    if (MusicEnabled()) play(Sound::menu, {.channel = MenuMusicChannel, .loop = true});
}

void Sounds::PlayBackgroundMusic() {
    if (MusicEnabled()) play(Sound::background, {.channel = LevelsBackgroundMusic, .loop = true});
}

void Sounds::playIronSound() {
    playSound(Sound::ironHit, {.channel = ironBugChannel});
}

void Sounds::pauseAllSounds() {
    audio_.pause(LevelsBackgroundMusic);
    for (const auto& [channel, sound] : loops_) audio_.pause(channel);
}

void Sounds::resumeAllSounds() {
    if (MusicEnabled()) audio_.resume(LevelsBackgroundMusic);
    if (!EffectsEnabled()) return;
    for (const auto& [channel, sound] : loops_) {
        // The loop starts from its beginning if the channel had nothing to resume.
        if (!audio_.resume(channel)) play(sound, {.channel = channel, .loop = true});
    }
}

// Covers channels 2 to 7 and forgets their loops, so a later resume cannot bring them back.
// Channel 1, the menu music, plays on.
void Sounds::stopAllSounds() {
    for (Channel channel = LevelsBackgroundMusic; channel <= ironBugChannel; ++channel) stopSound(channel);
}

void Sounds::pauseChannels() {
    for (const Channel channel : channelsToBePaused) audio_.pause(channel);
}

void Sounds::resumeChannels() {
    if (!MusicEnabled()) return;
    for (const Channel channel : channelsToBePaused) audio_.resume(channel);
}

}  // namespace zandor
