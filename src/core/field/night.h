#pragma once

#include <array>
#include <vector>

#include "platform/display/shapes.h"
#include "platform/time/duration.h"

namespace zandor {

class Field;

struct NightLayerSpec {
    bool lightSpot = false;
    Degrees rotation;
};

/// Top, middle and bottom.
using NightBands = std::array<NightLayerSpec, 3>;

/// Three black bands over the field, with spots of light in them.
class Night {
public:
    explicit Night(Field& field) : field_(field) {}

    void setNightMode(const NightBands& specs, Duration fadeTime);
    /// Empty by day.
    [[nodiscard]] const std::vector<Rectangle*>& getNightLayers() const { return nightLayerRectangles_; }

private:
    Field& field_;
    std::vector<Rectangle*> nightLayerRectangles_;
};

}  // namespace zandor
