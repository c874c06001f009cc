#pragma once

#include <map>
#include <string>

#include "platform/audio/speaker.h"
#include "platform/files/folder.h"
#include "platform/sdl/sound/sound_stream.h"

namespace zandor {

class Clock;

/// The game's sounds, kept in memory as they are on disk: a few megabytes, where decoded they would be
/// a hundred. A file that is missing or is not a sound throws with its name.
class SoundFiles {
public:
    explicit SoundFiles(const std::filesystem::path& assets) : folder_(assets / "sounds") {}

    /// The stream must not outlive this object.
    std::unique_ptr<SoundStream> open(const std::string& name);
    Duration length(const std::string& name);

private:
    Folder folder_;
    std::map<std::string, std::string> contents_;
    std::map<std::string, Duration> lengths_;
};

/// A `SilentSpeaker` that knows how long the game's sounds are.
std::unique_ptr<Speaker> makeSilentSpeaker(Clock& clock, const std::filesystem::path& assets);

}  // namespace zandor
