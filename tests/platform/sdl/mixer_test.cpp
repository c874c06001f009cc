/*
 * Plays sounds through a Recorder's speaker and compares the recorded frames with what the decoded
 * files should give. The helpers decode a file, find where it first sounds, and measure peaks,
 * jumps, bends and distortion; mixing with a volume of -1 subtracts one recording from another, so
 * that a perfect match leaves silence. Recordings begin at the first audible frame, so the
 * expected sound has to be shifted by its own onset before the two are compared. Calls that must
 * reach the mixer together are made inside atOnce.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <latch>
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
    // The spare frame lets a stream that yields more than its stated length show up in the check
    // below.
    Recording frames(stream->length() + 1);
    frames.resize(stream->read(frames));
    EXPECT_EQ(frames.size(), stream->length()) << name;
    return frames;
}

std::size_t onsetOf(Frames frames) {
    const auto sounds = [](SoundFrame frame) { return frame.left != 0; };
    // A recording silent on the left gives its full size, one past the last frame.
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
        // This is the second difference: a steady ramp of 0, 0.1, 0.2 gives 0, while 0, 0, 0.5
        // gives 0.5.
        sharpest = std::max(sharpest, std::abs(frames[i].left - 2 * frames[i - 1].left + frames[i - 2].left));
    }
    return sharpest;
}

/// The share of the power of `heard`, in decibels, that is not `clean` turned up or down 10 ms at a time.
double distortion(Frames heard, Frames clean) {
    constexpr std::size_t stretch = sampleRate / 100;
    double power = 0;
    double stray = 0;
    // A rest shorter than one stretch is left out. `clean` is read at the same places without a
    // check, so it must reach as far as the last whole stretch of `heard`.
    for (std::size_t start = 0; start + stretch <= heard.size(); start += stretch) {
        double heardPower = 0;
        // The tiny start keeps the division below finite where `clean` is silent.
        double cleanPower = 1e-12;
        double shared = 0;
        for (std::size_t i = start; i < start + stretch; ++i) {
            heardPower += heard[i].left * heard[i].left;
            cleanPower += clean[i].left * clean[i].left;
            shared += heard[i].left * clean[i].left;
        }
        power += heardPower;
        // What is taken away is the power of the best-fitting copy of `clean`. If `heard` is
        // exactly half of it, with a clean power of 4, the heard power is 1 and the shared sum 2,
        // so 1 - 4 / 4 leaves nothing.
        stray += heardPower - shared * shared / cleanPower;
    }
    // The floor caps the result at -100 dB, as the logarithm of nought has no finite value.
    return 10 * std::log10(std::max(stray / power, 1e-10));
}

void mixInto(Recording& mix, Frames sound, float volume) {
    // Only the common length is mixed; the rest of `mix` stays as it was, so a sound that goes on
    // too long remains in a difference.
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
    // Declared outside the hold because the future of an async task waits for it when destroyed;
    // inside, a load stuck on the mixer would never let go.
    std::future<void> loading;
    // The mixer is held as it is while it mixes, so a load that needed it would stop the sound.
    Recorder::atOnce([&] {
        loading = std::async(std::launch::async, [&] { recorder.speaker().load(soundFiles()); });
        EXPECT_EQ(loading.wait_for(2s), std::future_status::ready);
    });
    loading.get();
}

// The games that play side by side all read their sounds as they start. What SDL readies for its
// first conversion is readied once a process, so each try is a new process.
TEST(SoundTable, DecodesOnManyThreadsAtOnceInANewProcess) {
    const auto decodeAtOnce = [] {
        constexpr int games = 8;
        std::latch starting{games};
        std::vector<std::future<void>> decoding;
        decoding.reserve(games);
        for (int game = 0; game < games; ++game) {
            decoding.push_back(std::async(std::launch::async, [&] {
                SoundFiles files{findAssets()};
                // All threads have their files object by now and are let go together, which makes
                // their first conversions overlap.
                starting.arrive_and_wait();
                files.open(file(Sound::knife));
            }));
        }
        for (std::future<void>& decoded : decoding) decoded.get();
        // Only a child that gets this far ends with 0, so a crash or an exception in a thread
        // fails the try.
        std::exit(0);
    };
    for (int process = 0; process < 20; ++process) {
        EXPECT_EXIT(decodeAtOnce(), testing::ExitedWithCode(0), "");
    }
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
        // The recording lacks the silence before the onset, so its first pass is shorter by that
        // much: 1000 frames with an onset at 30 come round at 970. From there the loop runs from
        // its frame 0.
        const std::size_t seam = pass.size() - onsetOf(pass);
        Recorder recorder;
        recorder.speaker().play(1, file(sound), true);
        const Recording heard = recorder.recordFromOnset(seam + sampleRate);

        // The last second begins at the seam, so it should equal the start of the file. A loop
        // shorter than a second would leave its second round in the difference.
        Recording difference(heard.end() - sampleRate, heard.end());
        mixInto(difference, pass, -1);
        EXPECT_LT(peakOf(difference), 1e-3);

        constexpr std::size_t near = sampleRate / 50;
        const Frames all = heard;
        const float around =
            std::max(sharpestBend(all.subspan(seam - near, near)), sharpestBend(all.subspan(seam, near)));
        // Four frames hold two bends, and both span the seam. The stretches measured for `around`
        // stop and start at the seam, so neither bend counts in them.
        const float click = sharpestBend(all.subspan(seam - 2, 4)) / around;
        RecordProperty(file(sound), std::to_string(click));
        EXPECT_LT(click, 1.5);
    }
}

/// The largest jump from one frame to the next.
float steepestStep(Frames frames) {
    float steepest = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        steepest = std::max({steepest, std::abs(frames[i].left - frames[i - 1].left),
                             std::abs(frames[i].right - frames[i - 1].right)});
    }
    return steepest;
}

TEST(Mixer, StopsALoopWithoutAClickAndPlaysItAgainAtOnce) {
    using enum Sound;
    const std::vector<std::pair<Sound, double>> loops{
        {tankMove, 1}, {earthquake, 1}, {radar, 1}, {menu, 1}, {background, 0.2}};
    for (const auto& [sound, volume] : loops) {
        SCOPED_TRACE(file(sound));
        const Recording pass = decode(file(sound));
        const float loudness = std::round(static_cast<float>(volume) * 128) / 128;  // As the mixer has it.
        // Gives `count` frames of the endless loop from `first` on, at the mixer's volume. With a
        // pass of 100 frames, 4 frames from 98 are 98, 99, 0 and 1.
        const auto looped = [&](std::size_t first, std::size_t count) {
            Recording frames(count);
            for (std::size_t i = 0; i < count; ++i) {
                const SoundFrame frame = pass[(first + i) % pass.size()];
                frames[i] = {frame.left * loudness, frame.right * loudness};
            }
            return frames;
        };

        Recorder recorder;
        Speaker& speaker = recorder.speaker();
        speaker.setVolume(1, volume);
        speaker.play(1, file(sound), true);
        Recording heard = recorder.recordFromOnset(sampleRate / 2);
        Recording expected = looped(onsetOf(pass), std::size_t{8} * sampleRate);
        float worst = 0;
        // Three times, each at another point of the wave, as when a level is begun again and again.
        for (std::size_t stops = 0; stops < 3; ++stops) {
            // Nothing recorded so far can show the stop, so the search begins where the next
            // recording is joined on.
            std::size_t departure = heard.size();
            // Held together, the stop and the new start leave no room for mixing between them, so
            // the new loop should begin at the very frame of the stop.
            Recorder::atOnce([&] {
                speaker.stop(1);
                EXPECT_FALSE(speaker.isActive(1));
                speaker.play(1, file(sound), true);
            });
            // The lengths are 1, 8/7 and 9/7 seconds, which moves the next stop to another place
            // in the wave.
            const Recording more = recorder.record(sampleRate + stops * sampleRate / 7);
            heard.insert(heard.end(), more.begin(), more.end());

            // The stop is where the wave first leaves the loop, or a frame or two before if the loop
            // was near nought there; it is the frame from which the rest is the loop from its start.
            while (departure < heard.size() &&
                   std::abs(heard[departure].left - expected[departure].left) < 1e-6) {
                ++departure;
            }
            // The old playing may linger for 15 ms; the quarter second after that must be the new
            // loop alone.
            constexpr std::size_t faded = sampleRate * 15 / 1000;
            constexpr std::size_t whole = sampleRate / 4;
            ASSERT_LT(departure + faded + whole, heard.size());
            // Four frames more than remain after the departure, as the earliest start tried lies
            // that far before it.
            const Recording again = looped(0, heard.size() - departure + 4);
            const auto strayFrom = [&](std::size_t start) {
                Recording stray(heard.begin() + static_cast<std::ptrdiff_t>(start), heard.end());
                mixInto(stray, again, -1);
                return stray;
            };
            const auto strayAfterFading = [&](std::size_t start) {
                return peakOf(Frames{strayFrom(start)}.subspan(faded, whole));
            };
            std::size_t stop = departure;
            for (std::size_t start = departure - 4; start < departure; ++start) {
                // The start that leaves the least over wins, and a tie stays with the departure.
                if (strayAfterFading(start) < strayAfterFading(stop)) stop = start;
            }
            EXPECT_LT(strayAfterFading(stop), 1e-3) << "the sound played after the stop is late or not whole";

            // What is left of the first playing about the stop, against the loop itself there.
            constexpr std::size_t near = sampleRate / 50;
            Recording left(heard.begin() + static_cast<std::ptrdiff_t>(stop - near),
                           heard.begin() + static_cast<std::ptrdiff_t>(stop));
            const Recording stray = strayFrom(stop);
            // Before the stop the old loop sounds alone; after it the new loop is subtracted,
            // which leaves the old one's fading tail.
            left.insert(left.end(), stray.begin(), stray.begin() + near);
            // Starts at the last frame before the stop, so the first step measured is the one
            // across it.
            const float step = steepestStep(Frames{left}.subspan(near - 1));
            const float own = steepestStep(Frames{expected}.subspan(stop - near, 2 * near));
            EXPECT_LE(step, own + 5e-4) << "stopped at " << stop;  // Steps of -66 dB go unheard.
            worst = std::max(worst, step / own);

            const Recording next = looped(0, std::size_t{3} * sampleRate);
            // The next round compares with the old loop up to this stop and the new one after it.
            // The fade is left out, which does no harm because that search begins well past it.
            expected.resize(stop);
            expected.insert(expected.end(), next.begin(), next.end());
        }
        RecordProperty(file(sound),
                       "largest step at a stop " + std::to_string(worst) + " of the largest near it");
    }
}

TEST(Mixer, PlaysASoundWholeAndThenFreesItsChannel) {
    Recorder recorder;
    for (const Sound sound : {Sound::knife, Sound::smashed}) {
        const Recording whole = decode(file(sound));
        recorder.speaker().play(channelCount, file(sound), false);
        // The extra second must be silent once the sound is over, and gives the channel time to
        // come free.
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
    // Channel 4 is still paused, so stopping 2 leaves nothing to hear.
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
        // The plain sum has to go beyond full scale, or the mixer would have nothing to hold down
        // and the test would prove nothing.
        ASSERT_GT(peakOf(clean), 1);

        Recorder recorder;
        // All eleven sounds start in the same frame, as they do in `clean`; the music takes
        // channel 1 and the effects 2 to 11.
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
        // At -20 dB, a hundredth of the power is something other than the plain mix turned up or
        // down.
        EXPECT_LT(decibels, -20) << name;
    }
}

}  // namespace
}  // namespace zandor
