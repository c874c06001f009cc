#pragma once

#include "levels/script.h"

namespace zandor {

// The living room.
void level1(Script& level);
void level2(Script& level);
void level3(Script& level);
void level4(Script& level);
void level5(Script& level);

/// A longer cut of the first level, which no menu leads to.
void level1Orig(Script& level);

}  // namespace zandor
