#pragma once

#include "levels/script.h"

namespace zandor {

// The living room.
void level1(Script& level);
void level2(Script& level);
void level3(Script& level);
void level4(Script& level);
void level5(Script& level);
void level6(Script& level);
void level7(Script& level);
void level8(Script& level);
void level9(Script& level);
void level10(Script& level);
void level11(Script& level);
void level12(Script& level);
void level13(Script& level);
void level14(Script& level);
void level15(Script& level);
void level16(Script& level);
void level17(Script& level);
void level18(Script& level);
void level19(Script& level);

/// A longer cut of the first level, which no menu leads to.
void level1Orig(Script& level);

}  // namespace zandor
