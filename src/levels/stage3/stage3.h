/*
 * Declares one function for each of the garden's levels from 1 to 19. Each takes the Script to
 * work on by reference, so one can build on another, as level7_3 does with level2_3.
 */
#pragma once

#include "levels/script.h"

namespace zandor {

// The garden.
void level1_3(Script& level);
void level2_3(Script& level);
void level3_3(Script& level);
void level4_3(Script& level);
void level5_3(Script& level);
void level6_3(Script& level);
void level7_3(Script& level);
void level8_3(Script& level);
void level9_3(Script& level);
void level10_3(Script& level);
void level11_3(Script& level);
void level12_3(Script& level);
void level13_3(Script& level);
void level14_3(Script& level);
void level15_3(Script& level);
void level16_3(Script& level);
void level17_3(Script& level);
void level18_3(Script& level);
void level19_3(Script& level);

}  // namespace zandor
