/*
 * Opens sounds by name from memory and works out how long they last. MP3 streams read straight
 * from the strings in `contents_`, which a map does not move as it grows.
 */
#include "platform/sdl/sound/sound_files.h"

#include <stdexcept>

#include "platform/audio/silent_speaker.h"
#include "platform/sdl/sound/mp3_stream.h"
#include "platform/sdl/sound/wav_stream.h"

namespace zandor {

std::unique_ptr<SoundStream> SoundFiles::open(const std::string& name) {
    std::string& content = contents_[name];
    if (content.empty()) content = folder_.read(name).value_or("");

    std::unique_ptr<SoundStream> stream = name.ends_with(".wav") ? openWav(content) : openMp3(content);
    if (!stream) throw std::runtime_error("cannot read the sound " + folder_.pathOf(name).string());
    return stream;
}

Duration SoundFiles::length(const std::string& name) {
    // Measured once for each name: 88200 frames at 44100 a second last 2 s.
    if (!lengths_.contains(name)) lengths_[name] = Duration{1s} * open(name)->length() / sampleRate;
    return lengths_[name];
}

std::unique_ptr<Speaker> makeSilentSpeaker(Clock& clock, const std::filesystem::path& assets) {
    // Asking for a length fills the caches, hence `mutable`.
    return std::make_unique<SilentSpeaker>(
        clock, [files = SoundFiles{assets}](const std::string& name) mutable { return files.length(name); });
}

}  // namespace zandor
