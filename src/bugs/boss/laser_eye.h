#pragma once

#include "core/field/framestrip.h"
#include "platform/display/style.h"

namespace zandor {

class Field;

/// The last boss's mechanical eye, a child of the boss, which opens only to shoot.
class LaserEye : public Clip {
public:
    enum class Beam { red, blue };

    explicit LaserEye(Field& field);

    void doLaserEffect(Point target, Beam beam);

private:
    void OpenBlueEye();
    void OpenRedEye();
    void open(Frames frames);
    /// A second from now.
    void CloseEye();
    void drawBeam(Point target, Colour colour);

    Field& field_;
};

}  // namespace zandor
