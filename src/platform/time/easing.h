#pragma once

namespace zandor {

/// Maps the share of a tween's time that has passed to the share of its way, both from 0 to 1.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outBounce(double t);
double inOutBounce(double t);

}  // namespace easing
}  // namespace zandor
