/*
 * Draws drifting fog: each puff is an image on the fog layer that a single transition moves, fades
 * and finally removes.
 */
#include "core/field/emitter.h"

#include "core/field/field.h"

namespace zandor {

void emit(Field& field, const EmitterSpec& spec, Point centre) {
    const auto within = [&field](double middle, double reach) -> double {
        // Rounding inwards keeps the whole-number pick inside the range: 160 with a reach of 16.5
        // gives 144 to 176.
        return field.random.between(static_cast<int>(std::ceil(middle - reach)),
                                    static_cast<int>(std::floor(middle + reach)));
    };
    const double radius = spec.radiusRange;
    const Point start{within(centre.x, 0.066 * radius), within(centre.y, 0.066 * radius)};
    const double across = within(centre.x, radius) - centre.x;
    // Puts the end on the circle: radius 250 and 150 across give 200 up or down. The maximum keeps
    // a rounding error from putting a negative number under the root.
    const double down = std::sqrt(std::max(radius * radius - across * across, 0.0));
    const Point end = centre + Point{across, field.random.between(0, 1) == 0 ? down : -down};

    Node& puff = field.layers.getFogDG().add<Image>(Picture{"fog1.png", {356, 260}}, start);
    puff.alpha = spec.initAlpha;
    field.CloudtransitionManager.add(puff, {.position = end,
                                            .alpha = spec.endAlpha,
                                            .time = spec.particleDuration,
                                            .easing = easing::outQuad,
                                            .onComplete = [&puff] { puff.remove(); }});
}

void emittSmoke(Field& field, Point centre, const EmitterSpec& spec) {
    for (int puff = 0; puff < 5; ++puff) emit(field, spec, centre);
}

}  // namespace zandor
