#pragma once

#include <vector>

#include "core/game/tool.h"

namespace zandor {

/// A few different baskets that the shop of a story level sells for its coins, the likeliest first.
std::vector<Basket> basketsFor(int level);

}  // namespace zandor
