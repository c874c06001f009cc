#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/speaker.h"

namespace zandor {

/// The speaker of the sound device, of which a process can have one. Null when there is no device.
std::unique_ptr<Speaker> openMixerSpeaker(const std::filesystem::path& assets);

}  // namespace zandor
