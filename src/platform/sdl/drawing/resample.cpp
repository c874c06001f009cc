/*
 * Resizes a bitmap along one axis at a time, and spreads colour into clear pixels that touch
 * visible ones. tapsBetween works out which source pixels make up a pixel of the result and with
 * what weights. resampled blends source rows into one row of sums, then blends that row's columns
 * into result pixels. Colours stay alpha-weighted sums until the last step, so rounding happens
 * once. bleedEdges is a pass of its own over the same sums.
 */
#include "platform/sdl/drawing/resample.h"

#include <algorithm>
#include <cmath>

namespace zandor {
namespace {

/// A weighted sum of pixels, each colour multiplied by its alpha.
struct Blend {
    static Blend of(Colour pixel) {
        const float opacity = pixel.alpha;
        return {static_cast<float>(pixel.red) * opacity, static_cast<float>(pixel.green) * opacity,
                static_cast<float>(pixel.blue) * opacity, opacity};
    }

    void add(const Blend& other, float weight = 1) {
        red += other.red * weight;
        green += other.green * weight;
        blue += other.blue * weight;
        alpha += other.alpha * weight;
    }

    [[nodiscard]] Colour colour() const {
        // An alpha that would round to 0 gives a clear pixel, which also keeps the division below
        // away from zero.
        if (alpha < 0.5F) return {.alpha = 0};
        const auto byte = [](float value) {
            // The filter has negative weights, so a sum can overshoot the range of a byte at a
            // sharp edge.
            return static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
        };
        // Half an opaque red of 200 and half a clear pixel sum to red 25500 and alpha 127.5, which
        // gives back red 200 at alpha 128.
        const float share = 1 / alpha;
        return {byte(red * share), byte(green * share), byte(blue * share), byte(alpha)};
    }

    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

/// The run of source pixels, along one axis, that makes up one pixel of the result.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// The weight is 1 at offset 0, 0.5625 at 0.5, 0 at 1, -0.0625 at 1.5 and 0 from 2 on.
double catmullRom(double offset) {
    const double x = std::abs(offset);
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    return x < 2 ? ((2.5 - 0.5 * x) * x - 4) * x + 2 : 0;
}

std::vector<Taps> tapsBetween(int sourceLength, int length) {
    const double ratio = static_cast<double>(sourceLength) / length;
    // Shrinking widens the filter so that no source pixel is skipped; enlarging keeps it at two
    // pixels to either side.
    const double spread = std::max(ratio, 1.0);
    std::vector<Taps> all;
    for (int i = 0; i < length; ++i) {
        // Pixel centres lie on whole numbers here. From 4 pixels to 2, the first result pixel is
        // centred on 0.5 and takes source pixels 0 to 3.
        const double centre = (i + 0.5) * ratio - 0.5;
        Taps taps{.first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)))};
        float sum = 0;
        for (int from = taps.first; from < sourceLength && from < centre + 2 * spread; ++from) {
            sum += taps.weights.emplace_back(static_cast<float>(catmullRom((from - centre) / spread)));
        }
        // Taps cut off at the picture's border would not sum to 1, and would darken or fade the
        // edge.
        for (float& weight : taps.weights) weight /= sum;
        all.push_back(std::move(taps));
    }
    return all;
}

}  // namespace

Bitmap resampled(const Bitmap& source, int width, int height) {
    const std::vector<Taps> columns = tapsBetween(source.width, width);
    Bitmap result{width, height};
    auto pixel = result.pixels.begin();
    std::vector<Blend> row;

    for (const Taps& rows : tapsBetween(source.height, height)) {
        row.assign(static_cast<std::size_t>(source.width), {});
        // The pointer runs on from one source row into the next, so the pixels must lie row after
        // row without gaps.
        const Colour* from = &source.at(0, rows.first);
        for (const float weight : rows.weights) {
            for (Blend& sum : row) sum.add(Blend::of(*from++), weight);
        }
        for (const Taps& taps : columns) {
            Blend sum;
            auto part = row.begin() + taps.first;
            for (const float weight : taps.weights) sum.add(*part++, weight);
            *pixel++ = sum.colour();
        }
    }
    return result;
}

void bleedEdges(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Colour& pixel = bitmap.at(x, y);
            if (pixel.alpha > 0) continue;

            Blend around;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
                    if (const Colour near = bitmap.at(column, row); near.alpha > 0)
                        around.add(Blend::of(near));
                }
            }
            pixel = around.colour();
            // With its alpha back at 0, this pixel is passed over as a neighbour of later ones, so
            // the colour spreads by one pixel and no further.
            pixel.alpha = 0;
        }
    }
}

}  // namespace zandor
