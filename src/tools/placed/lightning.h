#pragma once

#include "platform/geometry.h"

namespace zandor {

class Field;
class Tracked;

/// A bolt that takes a new shape and colour on each of four display frames. It ends early with `source`.
void newLightning(Field& field, const Tracked& source, Point from, Point to);

}  // namespace zandor
