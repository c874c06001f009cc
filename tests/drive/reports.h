#pragma once

#include <nlohmann/json.hpp>

#include "drive/headless_game.h"

namespace zandor {

// What the driver answers with. Times are in milliseconds unless the field says otherwise.

using Json = nlohmann::ordered_json;

/// A whole number is written without a fraction.
Json number(double value);

Json report(const Event& event);
Json report(const DrawnObject& object);
Json report(const TouchArea& area);
Json reportState(const HeadlessGame& game);

}  // namespace zandor
