/*
 * Fires the eye's laser: a shot swaps in the frames of its colour, shows the eye, plays them once,
 * sounds, and draws a beam of stacked lines that fade by themselves. A timer then hides the eye
 * again, so the shot returns at once while its effects run on.
 */
#include "bugs/boss/laser_eye.h"

#include "core/field/field.h"

namespace zandor {

LaserEye::LaserEye(Field& field) : Clip(field.play, {"closed.png"}, {36, 36}, {68, -31}, 0.4), field_(field) {
    visible = false;
}

void LaserEye::doLaserEffect(Point target, Beam beam) {
    if (beam == Beam::blue) {
        OpenBlueEye();
        field_.sounds.playSound(Sound::blueLaser);
        drawBeam(target, {0, 0, 255});
    } else {
        OpenRedEye();
        field_.sounds.playSound(Sound::redLaser);
        drawBeam(target, {255, 0, 0});
    }
    CloseEye();
}

void LaserEye::OpenBlueEye() {
    open({"closed.png", "half_blue.png", "full_blue.png", "half_blue.png"});
}

void LaserEye::OpenRedEye() {
    open({"closed.png", "half_red.png", "full_red.png", "half_red.png", "closed.png"});
}

void LaserEye::open(Frames frames) {
    changeFrames(std::move(frames));
    visible = true;
    play({.loop = 1});
}

void LaserEye::CloseEye() {
    field_.timers.performAfterDelay(1s, [this] { visible = false; });
}

/// A white glow around a core that is brighter towards its middle.
void LaserEye::drawBeam(Point target, Colour colour) {
    // With the parent at (200, 100) the beam starts at (231, 167).
    const Point origin = parent()->position + Point{31, 67};
    const auto addLine = [&](double width, Colour tint, double opacity, Duration fadeTime) {
        Node& line = field_.layers.getFlyDisplayGroup().add<Line>(origin, target, width, tint);
        line.alpha = opacity;
        field_.plain.dissolve(line, fadeTime);
    };
    addLine(6, white, 0.3, 600ms);
    // The three lines share one axis at half opacity, so the colour covers 0.5 at the rim, 0.75
    // further in and 0.875 in the middle.
    for (const double width : {3, 2, 1}) addLine(width, colour, 0.5, 400ms);
}

}  // namespace zandor
