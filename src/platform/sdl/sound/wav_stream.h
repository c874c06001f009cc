#pragma once

#include <string_view>

#include "platform/sdl/sound/sound_stream.h"

namespace zandor {

/// Converts the whole sound at once, which suits short ones. Null when `file` is not a WAV.
std::unique_ptr<SoundStream> openWav(std::string_view file);

}  // namespace zandor
