#include "platform/time/easing.h"

namespace zandor::easing {
namespace {

/// The first half runs `out` backwards, the second half forwards.
double inAndOut(Easing out, double t) {
    return t < 0.5 ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

}  // namespace

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double outQuad(double t) {
    return t * (2 - t);
}

double inOutQuad(double t) {
    return inAndOut(outQuad, t);
}

double outBounce(double t) {
    // A fall and three rebounds, each half as long as the one before.
    const double time = t * 2.75;
    const auto arc = [time](double apex, double height) {
        return 1 - height + (time - apex) * (time - apex);
    };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    if (time < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

double inOutBounce(double t) {
    return inAndOut(outBounce, t);
}

}  // namespace zandor::easing
