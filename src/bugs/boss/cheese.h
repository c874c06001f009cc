#pragma once

#include "platform/geometry.h"

namespace zandor {

class Field;

/// Lays out a cheese, which heals the boss that comes upon it with its mouth open.
void putBossHealthCheese(Field& field, Point at);

}  // namespace zandor
