#pragma once

#include <string_view>

#include "platform/sdl/sound/sound_stream.h"

namespace zandor {

/// The stream leaves out the encoder's padding, so a loop has no gap. `file` must outlive it.
/// Null when `file` is not an MP3.
std::unique_ptr<SoundStream> openMp3(std::string_view file);

}  // namespace zandor
