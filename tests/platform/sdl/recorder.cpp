/*
 * Plays the mixer into a pipe and hands its frames back to tests. The constructor makes the pipe
 * and points SDL at its write end before the speaker opens; what is heard afterwards comes through
 * record(), which the onset search and the catching up are built on. Reading is what lets the
 * mixer move on.
 */
#include "platform/sdl/recorder.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "platform/sdl/find_assets.h"
#include "platform/sdl/sound/mixer_speaker.h"

namespace zandor {
namespace {

/// More than the pipe and the buffers before it hold.
constexpr std::size_t framesUnderWay = sampleRate / 2;

}  // namespace

Recorder::Recorder() {
    if (::pipe(pipe_.data()) != 0) throw std::runtime_error("cannot make a pipe");
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", ("/dev/fd/" + std::to_string(pipe_[1])).c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    // SDL opens the pipe by its path, so our own write end must still be open here. Closing it
    // afterwards lets read() report the end once the mixer closes its side.
    speaker_ = openMixerSpeaker(findAssets());
    ::close(pipe_[1]);
    if (!speaker_) throw std::runtime_error("cannot open the mixer");
}

Recorder::~Recorder() {
    // Closing can wait on a mixer that is blocked by a full pipe, so it runs beside the loop that
    // empties it.
    std::jthread closing{[this] { speaker_.reset(); }};
    for (std::array<char, 4096> rest{}; ::read(pipe_[0], rest.data(), rest.size()) > 0;) continue;
    ::close(pipe_[0]);
}

Recording Recorder::record(std::size_t frames) {
    Recording recording(frames);
    for (auto rest = std::as_writable_bytes(std::span{recording}); !rest.empty();) {
        const auto count = ::read(pipe_[0], rest.data(), rest.size());
        if (count <= 0) throw std::runtime_error("the mixer has stopped");
        rest = rest.subspan(static_cast<std::size_t>(count));
    }
    return recording;
}

Recording Recorder::recordFromOnset(std::size_t frames) {
    // The search gives up after about one second of sound.
    for (std::size_t waited = 0; waited < 2 * framesUnderWay; ++waited) {
        const SoundFrame first = record(1).front();
        if (first.left == 0) continue;
        Recording recording = record(frames - 1);
        recording.insert(recording.begin(), first);
        return recording;
    }
    throw std::runtime_error("nothing is playing");
}

void Recorder::catchUp() {
    record(framesUnderWay);
}

void Recorder::atOnce(const std::function<void()>& action) {
    SDL_AudioDeviceID device = 1;
    while (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) ++device;
    SDL_LockAudioDevice(device);
    action();
    SDL_UnlockAudioDevice(device);
}

}  // namespace zandor
