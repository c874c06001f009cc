#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <map>

#include <gmock/gmock.h>

#include "core/game/sound_table.h"
#include "platform/sdl/find_assets.h"
#include "platform/sdl/recorder.h"
#include "platform/sdl/sound/mixer_speaker.h"
#include "platform/sdl/sound/sound_files.h"

namespace zandor {
namespace {

using Frames = std::span<const SoundFrame>;

std::string file(Sound sound) {
    return std::string{fileOf(sound)};
}

Recording decode(const std::string& name) {
    SoundFiles files{findAssets()};
    const std::unique_ptr<SoundStream> stream = files.open(name);
    Recording frames(stream->length() + 1);
    frames.resize(stream->read(frames));
    EXPECT_EQ(frames.size(), stream->length()) << name;
    return frames;
}

std::size_t onsetOf(Frames frames) {
    const auto sounds = [](SoundFrame frame) { return frame.left != 0; };
    return static_cast<std::size_t>(std::ranges::find_if(frames, sounds) - frames.begin());
}

float peakOf(Frames frames) {
    float peak = 0;
    for (const auto [left, right] : frames) peak = std::max({peak, std::abs(left), std::abs(right)});
    return peak;
}

/// How sharply the wave bends at most, which is what a click is made of.
float sharpestBend(Frames frames) {
    float sharpest = 0;
    for (std::size_t i = 2; i < frames.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(frames[i].left - 2 * frames[i - 1].left + frames[i - 2].left));
    }
    return sharpest;
}

/// The share of the power of `heard`, in decibels, that is not `clean` turned up or down 10 ms at a time.
double distortion(Frames heard, Frames clean) {
    constexpr std::size_t stretch = sampleRate / 100;
    double power = 0;
    double stray = 0;
    for (std::size_t start = 0; start + stretch <= heard.size(); start += stretch) {
        double heardPower = 0;
        double cleanPower = 1e-12;
        double shared = 0;
        for (std::size_t i = start; i < start + stretch; ++i) {
            heardPower += heard[i].left * heard[i].left;
            cleanPower += clean[i].left * clean[i].left;
            shared += heard[i].left * clean[i].left;
        }
        power += heardPower;
        stray += heardPower - shared * shared / cleanPower;
    }
    return 10 * std::log10(std::max(stray / power, 1e-10));
}

void mixInto(Recording& mix, Frames sound, float volume) {
    for (std::size_t i = 0; i < std::min(mix.size(), sound.size()); ++i) {
        mix[i] = {mix[i].left + sound[i].left * volume, mix[i].right + sound[i].right * volume};
    }
}

TEST(SoundTable, EveryFileDecodesToSomethingAudible) {
    for (const std::string& name : soundFiles()) EXPECT_GT(peakOf(decode(name)), 0.02) << name;
}

TEST(SoundTable, LoadsWithoutWaitingForTheMixer) {
    using namespace std::chrono_literals;
    Recorder recorder;
    recorder.speaker().play(1, file(Sound::menu), true);
    std::future<void> loading;
    // The mixer is held as it is while it mixes, so a load that needed it would stop the sound.
    Recorder::atOnce([&] {
        loading = std::async(std::launch::async, [&] { recorder.speaker().load(soundFiles()); });
        EXPECT_EQ(loading.wait_for(2s), std::future_status::ready);
    });
    loading.get();
}

TEST(Mixer, IsNotThereWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "none-at-all", 1);
    EXPECT_EQ(openMixerSpeaker(findAssets()), nullptr);
}

TEST(Mixer, PlaysLoopsWithNeitherGapNorClick) {
    for (const Sound sound :
         {Sound::menu, Sound::background, Sound::tankMove, Sound::earthquake, Sound::radar}) {
        SCOPED_TRACE(file(sound));
        const Recording pass = decode(file(sound));
        const std::size_t seam = pass.size() - onsetOf(pass);
        Recorder recorder;
        recorder.speaker().play(1, file(sound), true);
        const Recording heard = recorder.recordFromOnset(seam + sampleRate);

        Recording difference(heard.end() - sampleRate, heard.end());
        mixInto(difference, pass, -1);
        EXPECT_LT(peakOf(difference), 1e-3);

        constexpr std::size_t near = sampleRate / 50;
        const Frames all = heard;
        const float around =
            std::max(sharpestBend(all.subspan(seam - near, near)), sharpestBend(all.subspan(seam, near)));
        const float click = sharpestBend(all.subspan(seam - 2, 4)) / around;
        RecordProperty(file(sound), std::to_string(click));
        EXPECT_LT(click, 1.5);
    }
}

TEST(Mixer, PlaysASoundWholeAndThenFreesItsChannel) {
    Recorder recorder;
    for (const Sound sound : {Sound::knife, Sound::smashed}) {
        const Recording whole = decode(file(sound));
        recorder.speaker().play(channelCount, file(sound), false);
        Recording difference = recorder.recordFromOnset(whole.size() + sampleRate);
        mixInto(difference, Frames{whole}.subspan(onsetOf(whole)), -1);
        EXPECT_LT(peakOf(difference), 1e-3);
        EXPECT_FALSE(recorder.speaker().isActive(channelCount));
    }
}

TEST(Mixer, PausesLongLoopsApart) {
    Recorder recorder;
    Speaker& speaker = recorder.speaker();
    const auto isHeard = [&] {
        recorder.catchUp();
        return peakOf(recorder.record(sampleRate)) > 0;
    };
    speaker.play(2, file(Sound::background), true);
    speaker.play(4, file(Sound::tankMove), true);

    speaker.pause(2);
    EXPECT_TRUE(isHeard());
    speaker.pause(4);
    EXPECT_FALSE(isHeard());
    EXPECT_TRUE(speaker.isActive(4));
    speaker.resume(2);
    EXPECT_TRUE(isHeard());
    speaker.stop(2);
    EXPECT_FALSE(isHeard());
}

TEST(Mixer, KeepsTenEffectsOverTheMusicClean) {
    using enum Sound;
    const std::map<std::string, std::vector<Sound>> pileUps{
        {"different", {bomb, hammer, smashed, racket, ironHit, iceSmash, tankDestroyed, sawHit, fire, laser}},
        {"alike", std::vector(10, smashed)},
    };
    for (const auto& pileUp : pileUps) {
        const std::string& name = pileUp.first;
        const std::vector<Sound>& effects = pileUp.second;
        constexpr float musicVolume = 26.0F / 128;  // The mixer's nearest to a fifth.
        Recording clean(sampleRate);
        mixInto(clean, decode(file(background)), musicVolume);
        for (const Sound effect : effects) mixInto(clean, decode(file(effect)), 1);
        ASSERT_GT(peakOf(clean), 1);

        Recorder recorder;
        Recorder::atOnce([&] {
            Channel channel = 1;
            recorder.speaker().setVolume(channel, 0.2);
            recorder.speaker().play(channel, file(background), true);
            for (const Sound effect : effects) recorder.speaker().play(++channel, file(effect), false);
        });
        const Recording heard = recorder.recordFromOnset(sampleRate / 2);

        const double decibels = distortion(heard, Frames{clean}.subspan(onsetOf(clean)));
        RecordProperty(name, "peak " + std::to_string(peakOf(clean)) + " to " +
                                 std::to_string(peakOf(heard)) + ", distortion " + std::to_string(decibels) +
                                 " dB");
        EXPECT_LT(peakOf(heard), 1) << name;
        EXPECT_LT(decibels, -20) << name;
    }
}

}  // namespace
}  // namespace zandor
