#pragma once

#include "platform/geometry.h"

namespace zandor {

class Field;
class Node;
class Tracked;

/// A bolt that takes a new shape and colour on each of four display frames, or until `source` is gone.
/// It then removes `discharge`, the group that it is drawn in, with any later bolts.
void newLightning(Field& field, Node& discharge, const Tracked& source, Point from, Point to);

}  // namespace zandor
