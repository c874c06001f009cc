#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/game/level_config.h"
#include "core/game/sound_table.h"
#include "platform/audio/audio.h"

namespace zandor {

// The reserved channels, for the sounds that must be found again.
inline constexpr Channel MenuMusicChannel = 1;
inline constexpr Channel LevelsBackgroundMusic = 2;
inline constexpr Channel EarthquickChannel = 3;
inline constexpr Channel TankChannel = 4;
inline constexpr Channel SprayChannel = 5;
inline constexpr Channel nightRadar = 6;
inline constexpr Channel ironBugChannel = 7;

/// The only way the game makes sound. It obeys the player's two switches, and saves them.
class Sounds {
public:
    Sounds(Audio& audio, LevelConfig& saves) : audio_(audio), saves_(saves) {}

    /// Reserves the channels and loads the table; nothing plays before.
    void initSounds();
    /// Takes the switches from the save file; until then both are off.
    void loadSwitches() { switches_ = saves_.getGameSettings(); }

    [[nodiscard]] bool EffectsEnabled() const { return switches_.effects; }
    [[nodiscard]] bool MusicEnabled() const { return switches_.music; }
    /// `channel` is where the present scene's music plays. Only the menu music starts again at once.
    void muteOrUnMuteMusicSounds(bool on, Channel channel);
    void muteOrUnMuteEffectsSounds(bool on);

    /// An effect, played while effects are on.
    std::optional<Channel> playSound(Sound sound, PlayOptions options = {});
    /// Played whatever the switches say.
    std::optional<Channel> play(Sound sound, PlayOptions options = {});
    /// An effect that goes on until its channel is stopped. If effects are off now and are switched on
    /// during a pause, it starts with the resume.
    void loopSound(Sound sound, Channel channel);
    void stopSound(Channel channel);

    /// Music that is playing already goes on undisturbed.
    void PlayMenuMusic();
    void PlayBackgroundMusic();
    /// Never two clinks at a time.
    void playIronSound();

    // The channels of a level.
    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();

    // The channels of a story.
    std::vector<Channel> channelsToBePaused;
    void pauseChannels();
    void resumeChannels();

private:
    Audio& audio_;
    LevelConfig& saves_;
    bool loaded_ = false;
    GameSettings switches_;
    std::map<Channel, Sound> loops_;
};

}  // namespace zandor
