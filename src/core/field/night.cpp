/*
 * Lays three black bands over the content in the fog layer, each a third of its height, and fades
 * them in together.
 */
#include "core/field/night.h"

#include "core/field/field.h"

namespace zandor {

void Night::setNightMode(const NightBands& specs, Duration fadeTime) {
    const Size bandSize{contentSize.width, contentSize.height / 3};
    double top = 0;
    for (const NightLayerSpec& spec : specs) {
        auto& band = field_.layers.getFogDG().add<Rectangle>(Box::fromCorner({0, top}, bandSize), black);
        if (spec.lightSpot) band.mask = Mask{"light.png", spec.rotation};
        // Starts clear, since the transition below is what brings the band up to full black.
        band.alpha = 0;
        field_.NighttransitionManager.add(band, {.alpha = 1, .time = fadeTime});
        nightLayerRectangles_.push_back(&band);
        top += bandSize.height;
    }
}

}  // namespace zandor
