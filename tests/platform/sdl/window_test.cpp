#include "platform/sdl/window.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/sdl/find_assets.h"
#include "platform/time/duration.h"

namespace zandor {
namespace {

/// On SDL's display in memory, which a window opens only when it is asked for by name.
class Windows : public testing::Test {
protected:
    Windows() { ::setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~Windows() override { ::unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(Windows, DrawOnlyWhatTheyHaveNotShownYet) {
    Window window{findAssets(), Size{320, 480}};
    Node stage;
    Node& square = stage.add<Rectangle>(Box{0, 0, 100, 100}, white);
    const auto picture = [&] {
        DrawList list;
        stage.render(list);
        return list;
    };
    EXPECT_TRUE(window.show(picture()));
    // Until then, a picture that comes in may make a frame sharper, and so worth drawing again.
    while (window.renderer().isPreloading()) {
        window.show(picture());
        std::this_thread::sleep_for(10ms);
    }

    EXPECT_FALSE(window.show(picture()));
    square.position.x = 10;
    EXPECT_TRUE(window.show(picture()));
    EXPECT_FALSE(window.show(picture()));

    window.notice({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    EXPECT_TRUE(window.show(picture()));
    EXPECT_FALSE(window.show(picture()));
}

}  // namespace
}  // namespace zandor
