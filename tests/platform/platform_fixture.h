#pragma once

#include <gmock/gmock.h>

#include "platform/platform.h"
#include "platform/sdl/find_assets.h"
#include "platform/sdl/headless_host.h"

namespace zandor {

/// The platform without a game, on a screen of two pixels to the point.
class PlatformFixture : public testing::Test {
protected:
    void pass(Duration time) {
        for (const Duration end = platform.clock.now() + time; platform.clock.now() < end - 1ms;)
            platform.step();
    }

    void tap(Point at) {
        platform.touch({TouchPhase::began, at});
        platform.touch({TouchPhase::ended, at});
    }

    HeadlessHost host{findAssets(), {}};
    Platform platform{{.assets = findAssets()}, host};
    Node& stage = platform.overlay;
    std::vector<std::string> log;
};

}  // namespace zandor
