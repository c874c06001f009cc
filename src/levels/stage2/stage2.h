/*
 * Declares the nineteen kitchen levels with one signature: each takes the Script by reference and
 * returns nothing, so the script it is handed carries the result.
 */
#pragma once

#include "levels/script.h"

namespace zandor {

// The kitchen.
void level1_2(Script& level);
void level2_2(Script& level);
void level3_2(Script& level);
void level4_2(Script& level);
void level5_2(Script& level);
void level6_2(Script& level);
void level7_2(Script& level);
void level8_2(Script& level);
void level9_2(Script& level);
void level10_2(Script& level);
void level11_2(Script& level);
void level12_2(Script& level);
void level13_2(Script& level);
void level14_2(Script& level);
void level15_2(Script& level);
void level16_2(Script& level);
void level17_2(Script& level);
void level18_2(Script& level);
void level19_2(Script& level);

}  // namespace zandor
