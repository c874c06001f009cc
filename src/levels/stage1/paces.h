#pragma once

#include "bugs/random_stream.h"

namespace zandor {

// The paces that the streams of the later living-room levels share.

inline constexpr Range<Duration> brisk{extraHigh, high};

inline constexpr StreamPace briskSingles{.speed = brisk, .every = 700ms};
inline constexpr StreamPace suddenSingles{.speed = extraHigh, .every = 10ms};

}  // namespace zandor
