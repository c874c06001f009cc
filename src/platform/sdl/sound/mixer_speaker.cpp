#include "platform/sdl/sound/mixer_speaker.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL_mixer.h>

#include "platform/owned.h"
#include "platform/sdl/hush.h"
#include "platform/sdl/sound/limiter.h"
#include "platform/sdl/sound/sound_files.h"
#include "platform/sdl/subsystem.h"

namespace zandor {
namespace {

/// 23 ms: short enough for a squish to come with its touch.
constexpr int bufferFrames = 1024;
/// 10 ms: long enough for a stopped sound not to click, too short to be heard going.
constexpr std::size_t fadeFrames = sampleRate / 100;

std::span<SoundFrame> framesIn(void* samples, int bytes) {
    return {static_cast<SoundFrame*>(samples), static_cast<std::size_t>(bytes) / sizeof(SoundFrame)};
}

/// What one channel plays. While the channel runs, it belongs to the audio thread.
struct Voice {
    void fill(std::span<SoundFrame> frames) const {
        frames = frames.subspan(stream->read(frames));
        while (loop && !frames.empty()) {
            stream->rewind();
            const std::size_t count = stream->read(frames);
            if (count == 0) return;
            frames = frames.subspan(count);
        }
    }

    std::unique_ptr<SoundStream> stream;
    bool loop = false;
};

/// What a halted channel would have played next, turned down to nothing over `fadeFrames`.
struct Tail {
    void mixInto(std::span<SoundFrame> frames, std::span<SoundFrame, fadeFrames> sound) {
        const std::size_t count = std::min(left, frames.size());
        if (count == 0) return;
        const std::span<SoundFrame> heard = sound.first(count);
        std::ranges::fill(heard, SoundFrame{});
        voice.fill(heard);
        for (std::size_t i = 0; i < count; ++i) {
            const float gain = volume * static_cast<float>(left - i - 1) / fadeFrames;
            frames[i] = {frames[i].left + heard[i].left * gain, frames[i].right + heard[i].right * gain};
        }
        left -= count;
    }

    Voice voice;
    float volume = 0;
    std::size_t left = 0;
};

/// SDL_mixer streams only one piece at a time, and stops all sound while it decodes any other. So each
/// channel plays silence for as long as its sound lasts, and an effect on the channel decodes the sound
/// into that silence. The mix is in floats, which cannot clip before the limiter has seen them.
/// A channel stops at once, free for the next sound, but what it held fades out in the post-mix.
class MixerSpeaker : public Speaker {
public:
    explicit MixerSpeaker(const std::filesystem::path& assets) : files_(assets) {}

    ~MixerSpeaker() override {
        if (!carrier_) return;
        Mix_SetPostMix(nullptr, nullptr);
        carrier_.reset();
        Mix_CloseAudio();
    }

    bool open() {
        if (!audio_.running()) return false;
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, bufferFrames, nullptr, 0) != 0) return false;
        Mix_AllocateChannels(channelCount);
        carrier_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence_.data()), sizeof silence_));
        Mix_SetPostMix(postMix, this);
        return true;
    }

    void load(const std::vector<std::string>& files) override {
        for (const std::string& file : files) files_.open(file);
    }

    void play(Channel channel, const std::string& file, bool loop) override {
        stop(channel);
        Voice& voice = voices_.at(static_cast<std::size_t>(slotOf(channel)));
        voice = {files_.open(file), loop};
        const int repeats = loop ? -1 : static_cast<int>(voice.stream->length() / silence_.size());
        Mix_RegisterEffect(slotOf(channel), decode, letFade, this);
        Mix_PlayChannel(slotOf(channel), carrier_.get(), repeats);
    }

    void pause(Channel channel) override { Mix_Pause(slotOf(channel)); }
    void resume(Channel channel) override { Mix_Resume(slotOf(channel)); }

    void stop(Channel channel) override { Mix_HaltChannel(slotOf(channel)); }

    void setVolume(Channel channel, double volume) override {
        Mix_Volume(slotOf(channel),
                   static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    }

    [[nodiscard]] bool isActive(Channel channel) const override { return Mix_Playing(slotOf(channel)) != 0; }

private:
    static int slotOf(Channel channel) { return channel - 1; }

    static void decode(int slot, void* samples, int bytes, void* speaker) {
        static_cast<MixerSpeaker*>(speaker)
            ->voices_.at(static_cast<std::size_t>(slot))
            .fill(framesIn(samples, bytes));
    }

    /// Called with the mixer held, when the channel is halted and when its sound has run out. The voice
    /// changes places with the old tail, so that no stream is ever freed on the audio thread.
    static void letFade(int slot, void* speaker) {
        auto& self = *static_cast<MixerSpeaker*>(speaker);
        Tail& tail = self.tails_.at(static_cast<std::size_t>(slot));
        std::swap(tail.voice, self.voices_.at(static_cast<std::size_t>(slot)));
        tail.volume = static_cast<float>(Mix_Volume(slot, -1)) / MIX_MAX_VOLUME;
        tail.left = Mix_Paused(slot) != 0 ? 0 : fadeFrames;
    }

    static void postMix(void* speaker, Uint8* samples, int bytes) {
        auto& self = *static_cast<MixerSpeaker*>(speaker);
        const std::span<SoundFrame> frames = framesIn(samples, bytes);
        for (Tail& tail : self.tails_) tail.mixInto(frames, self.fading_);
        self.limiter_.process(frames);
    }

    Subsystem audio_{SDL_INIT_AUDIO};
    SoundFiles files_;
    std::array<Voice, channelCount> voices_;
    std::array<Tail, channelCount> tails_;  ///< Only ever touched with the mixer held.
    std::array<SoundFrame, fadeFrames> fading_{};
    Limiter limiter_;
    std::array<SoundFrame, bufferFrames> silence_{};
    Owned<Mix_Chunk, Mix_FreeChunk> carrier_;
};

}  // namespace

std::unique_ptr<Speaker> openMixerSpeaker(const std::filesystem::path& assets) {
    const Hush hush;
    auto speaker = std::make_unique<MixerSpeaker>(assets);
    return speaker->open() ? std::move(speaker) : nullptr;
}

}  // namespace zandor
