/*
 * Checks where a sprite draws its frames and how its sequence runs in time. The fixture supplies
 * the stage, the clock and the drawing, and the timeline made here on that clock moves the sprites
 * when a test lets time pass. Frames are numbered from 1.
 */
#include "platform/display/sprite.h"

#include "platform/files/temporary_folder.h"
#include "platform/platform_fixture.h"

namespace zandor {
namespace {

class Sprites : public PlatformFixture {
protected:
    const SpriteSheetData sheet = getSpriteSheetData(platform.assets, "bomb_sprite");
    Timeline timeline{platform.clock};
};

TEST_F(Sprites, DrawATrimmedFrameWhereItLayInTheWholeOne) {
    const TemporaryFolder assets;
    Folder{assets.path() / "images"}.write("puff.json", R"({"frames": [{
        "textureRect": {"x": 5, "y": 6, "width": 60, "height": 50},
        "spriteColorRect": {"x": 100, "y": 10, "width": 60, "height": 50},
        "spriteSourceSize": {"width": 200, "height": 100}}]})");
    const SpriteSheetData puff = getSpriteSheetData(Folder{assets.path()}, "puff");
    stage.add<Sprite>(timeline, puff, Sequence{.time = 1s}, contentCentre).scale = 2;

    // The whole frame, 200 by 100, is doubled around (160, 240), so its corner is at (-40, 140).
    // The trimmed part starts (200, 20) further on and measures 120 by 100, which puts its centre
    // at (220, 210).
    EXPECT_EQ(std::get<PictureItem>(platform.draw().items.at(0)),
              (PictureItem{"puff.png", {{220, 210}, {120, 100}}, Box{5, 6, 65, 56}}));
    EXPECT_THAT([&] { getSpriteSheetData(Folder{assets.path()}, "other"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("other.json")));
}

TEST_F(Sprites, PauseRestartAndTellWhenTheyEnd) {
    auto& sprite = stage.add<Sprite>(timeline, sheet,
                                     Sequence{.firstFrame = 3, .frameCount = 4, .time = 400ms}, Point{});
    int ends = 0;
    sprite.onEnd = [&] { ++ends; };
    sprite.play();
    pass(250ms);
    sprite.pause();
    pass(1s);
    // At 100 ms a frame, 250 ms reach the third of the frames 3 to 6. The second spent paused does
    // not count.
    EXPECT_EQ(sprite.currentFrame(), 5);

    sprite.play();
    pass(100ms);
    EXPECT_EQ(ends, 0);
    pass(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite.currentFrame(), 6);

    // The sprite removes itself while its own callback is running.
    sprite.onEnd = [&] { sprite.remove(); };
    sprite.restart();
    EXPECT_EQ(sprite.currentFrame(), 3);
    pass(400ms);
    EXPECT_THAT(stage.children(), testing::IsEmpty());
}

TEST_F(Sprites, LoopUntilTheyAreRemoved) {
    auto& sprite = stage.add<Sprite>(timeline, sheet,
                                     Sequence{.frameCount = 5, .time = 500ms, .loops = forever}, Point{});
    sprite.onEnd = [] { FAIL(); };
    sprite.play();
    pass(10250ms);
    // Twenty rounds of 500 ms leave 250 ms, which is the third frame.
    EXPECT_EQ(sprite.currentFrame(), 3);
    sprite.remove();
    pass(1s);
}

}  // namespace
}  // namespace zandor
