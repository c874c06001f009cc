#pragma once

#include "platform/geometry.h"

namespace zandor {

class Swarm;

/// Lays an egg, which cracks and hatches a baby bug.
void dropEgg(Swarm& swarm, Point at);

}  // namespace zandor
