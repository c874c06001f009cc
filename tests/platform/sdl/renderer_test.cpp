/*
 * Draws small scenes off screen and checks single pixels, which pins scaling, turning, masking,
 * shrinking and text layout by colour and place. Tests on the shared fixture fill a stage or a
 * draw list, take a bitmap from a headless host and compare; those that need a texture or the
 * renderer itself draw on a page in memory. The default screenshot has two pixels to a unit of the
 * 320 by 480 content, so pixel positions are twice those on the stage. Files in the images folder
 * have three pixels to a unit.
 */
#include "platform/sdl/renderer.h"

#include <array>
#include <thread>

#include "platform/display/shapes.h"
#include "platform/files/folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/looks_like.h"
#include "platform/sdl/drawing/png_file.h"
#include "platform/sdl/drawing/surface.h"
#include "platform/sdl/drawing/typesetter.h"
#include "platform/sdl/find_assets.h"
#include "platform/sdl/headless_host.h"
#include "platform/whole_letters.h"

namespace zandor {
namespace {

constexpr Box content = Box::fromCorner({}, contentSize);

/// Red above and blue below.
Bitmap flag(int width, int height) {
    Bitmap bitmap{width, height, red};
    // One fill reaches the end because the pixels lie row after row.
    std::fill(&bitmap.at(0, height / 2), std::to_address(bitmap.pixels.end()), blue);
    return bitmap;
}

/// A screen in memory, for what the headless host does not show of the renderer.
struct Page {
    // The order of these three matters: the surface draws into the bitmap's memory and the
    // renderer into the surface, so they must be destroyed in reverse.
    Bitmap bitmap{640, 960};
    OwnedSurface surface = surfaceOver(bitmap);
    OwnedRenderer output{SDL_CreateSoftwareRenderer(surface.get())};
};

// Gives each test its own images folder beside a link to the real fonts, so a test sees just the
// pictures it writes. The folder is declared before the host, which is built from its path and
// must not outlive it.
class Drawing : public testing::Test {
protected:
    Drawing() {
        create_directory(images);
        create_directory_symlink(findAssets() / "fonts", assets.path() / "fonts");
    }

    [[nodiscard]] DrawList list() const {
        DrawList made;
        stage.render(made);
        return made;
    }

    Bitmap screenshot() { return host.screenshot(list()); }

    TemporaryFolder assets;
    std::filesystem::path images = assets.path() / "images";
    HeadlessHost host{assets.path(), {}};
    Node stage;
};

TEST_F(Drawing, LetterboxesTheScreen) {
    stage.add<Rectangle>(Box{-500, -500, 800, 1000}, red);
    stage.add<Rectangle>(content, blue);

    // The scale is 1, set by the height, which leaves (1000 - 320) / 2 = 340 pixels on either
    // side. Those bars stay black although the red rectangle reaches into the left one.
    const Bitmap wide = HeadlessHost{assets.path(), {.screenPixels = {1000, 480}}}.screenshot(list());
    EXPECT_THAT(wide.at(339, 0), looksLike(black));
    EXPECT_THAT(wide.at(340, 0), looksLike(blue));
    EXPECT_THAT(wide.at(659, 479), looksLike(blue));
    EXPECT_THAT(wide.at(660, 479), looksLike(black));

    // Here the width sets the scale and 60 pixels are left above and below. Unlike the side bars,
    // they show what the stage has there.
    const Bitmap tall = HeadlessHost{assets.path(), {.screenPixels = {320, 600}}}.screenshot(list());
    EXPECT_THAT(tall.at(0, 59), looksLike(red));
    EXPECT_THAT(tall.at(0, 60), looksLike(blue));
    EXPECT_THAT(tall.at(319, 540), looksLike(red));
}

TEST_F(Drawing, TurnsClockwiseAndFadesWithTheGroup) {
    writePng(flag(300, 300), images / "flag.png");
    Node& group = stage.add();
    group.alpha = 0.5;
    // A clockwise quarter turn carries the red upper half to the right, so pixel (280, 200), at
    // (140, 100) on the stage, is red at half strength.
    group.add<Image>(Picture{"flag.png", {100, 100}}, Point{100, 100}).rotation = 90_deg;
    group.add<Line>(Point{0, 200}, Point{100, 300}, 10, white);
    group.add<Circle>(Point{200, 400}, 50);
    const Colour grey{128, 128, 128};

    const Bitmap screen = screenshot();
    EXPECT_THAT(screen.at(280, 200), looksLike({128, 0, 0}));
    EXPECT_THAT(screen.at(120, 200), looksLike({0, 0, 128}));
    EXPECT_THAT(screen.at(180, 580), looksLike(grey));
    EXPECT_THAT(screen.at(180, 420), looksLike(black));
    // The circle has its centre at pixel (400, 800) and a radius of 100. This point is about 92
    // away from it, the next one about 106.
    EXPECT_THAT(screen.at(465, 865), looksLike(grey));
    EXPECT_THAT(screen.at(475, 875), looksLike(black));
}

TEST_F(Drawing, MasksARectangleAndLeavesNoSeamToItsNeighbour) {
    Bitmap mask{90, 90, white};
    // The hole covers the upper left of the mask. Pixel (180, 90) falls at about (25, 25) in it,
    // so the red beneath shows through.
    for (int y = 10; y < 40; ++y) std::fill(&mask.at(10, y), &mask.at(40, y), Colour{.alpha = 0});
    writePng(mask, images / "spot.png");
    stage.add<Rectangle>(content, red);
    stage.add<Rectangle>(Box{0, 0, 320, 160.25}, blue).mask = Mask{"spot.png"};
    // Turned by half, the same mask has its hole at the lower right, which is why red is expected
    // at (460, 550) this time.
    stage.add<Rectangle>(Box{0, 160.25, 320, 320}, blue).mask = Mask{"spot.png", 180_deg};

    const Bitmap screen = screenshot();
    EXPECT_THAT(screen.at(180, 90), looksLike(red));
    EXPECT_THAT(screen.at(460, 90), looksLike(blue));
    EXPECT_THAT(screen.at(460, 550), looksLike(red));
    EXPECT_THAT(screen.at(180, 410), looksLike(blue));
    // The rectangles meet at 160.25 units, or pixel 320.5. Were both edges blended within that
    // row, the red behind them would shine through.
    for (int y = 316; y < 325; ++y) EXPECT_THAT(screen.at(320, y), looksLike(blue)) << y;
}

TEST_F(Drawing, CutsAPartFromASheet) {
    writePng(flag(300, 300), images / "flag.png");
    const Bitmap screen =
        host.screenshot({{PictureItem{"flag.png", {contentCentre, contentSize}, Box{10, 55, 90, 95}}}});
    EXPECT_THAT((std::array{screen.at(0, 0), screen.at(639, 959)}), testing::Each(looksLike(blue)));
}

TEST_F(Drawing, ShrinksFineDetailToGreyAndLeavesNoDarkFringe) {
    Bitmap stripes{600, 30, white};
    Bitmap dot{30, 30, {.alpha = 0}};
    for (int y = 0; y < 30; ++y) {
        // Every other column is black, and three columns go into one screen pixel. Picking single
        // columns would give pure black or white instead of grey.
        for (int x = 0; x < 600; x += 2) stripes.at(x, y) = black;
        std::fill(&dot.at(10, y), &dot.at(20, y), white);
    }
    writePng(stripes, images / "stripes.png");
    writePng(dot, images / "dot.png");
    stage.add<Rectangle>(content, white);
    stage.add<Image>(Picture{"stripes.png", {200, 10}}, Point{}, anchor::topLeft);
    // White on white must vanish. If the colour of the transparent pixels were mixed in at the
    // edges of the band, it would show as a dark line.
    stage.add<Image>(Picture{"dot.png", {200, 200}}, contentCentre);

    const Bitmap screen = HeadlessHost{assets.path(), {.screenPixels = contentSize}}.screenshot(list());
    for (int x = 5; x < 195; ++x) ASSERT_THAT(screen.at(x, 5), looksLike({128, 128, 128})) << x;
    for (int x = 0; x < 320; ++x) ASSERT_THAT(screen.at(x, 240), looksLike(white)) << x;
}

TEST_F(Drawing, APictureInStripsLooksAsItDoesWhole) {
    Bitmap tall{8, 100};
    for (int y = 0; y < tall.height; ++y) {
        // Each row has a red of its own, at most 198, so a row that is skipped, doubled or out of
        // place changes the result.
        std::fill_n(&tall.at(0, y), tall.width, Colour{static_cast<std::uint8_t>(y * 2), 50, 50});
    }
    for (const Degrees rotation : {0_deg, 180_deg}) {
        const Quad quad{Box{10, 10, 18, 90}, rotation};
        // Rows 15 to 95 run across more than one strip of 32 and start and end inside a strip, so
        // the joins and both cut ends are compared.
        const Box part{0, 15, 8, 95};
        Page whole;
        Page split;
        Texture{*whole.output, tall}.draw(quad, part);
        Texture{*split.output, tall, 32}.draw(quad, part);
        // The top row on the page is the part's first row, 15, or after half a turn its last, 94.
        EXPECT_THAT(split.bitmap.at(12, 10), looksLike(tall.at(0, rotation == 0_deg ? 15 : 94)));
        EXPECT_TRUE(split.bitmap.pixels == whole.bitmap.pixels);
    }
}

TEST_F(Drawing, WrapsTextAndPlacesItByItsAnchor) {
    const Size word = host.textSize("Zandor", {});
    // Two words fit into two and a half widths, the third wraps, and the line break starts one
    // more: three lines, as wide as the longest.
    const Size wrapped = host.textSize("Zandor Zandor Zandor\nZandor", {.wrapWidth = 2.5 * word.width});
    EXPECT_EQ(wrapped, (Size{host.textSize("Zandor Zandor", {}).width, 3 * word.height}));
    // A word wider than a line is broken between its letters where the line is full, and never within a
    // letter's bytes.
    EXPECT_EQ(host.textSize("ZandorZandorZan", {.wrapWidth = word.width}),
              (Size{word.width, 3 * word.height}));
    const Size letters = host.textSize("\u00e9\u00e9", {});
    EXPECT_EQ(host.textSize("\u00e9\u00e9\u00e9\u00e9\u00e9", {.wrapWidth = letters.width}),
              (Size{letters.width, 3 * word.height}));
    // No letter fits into a width of 1, yet each line still takes one, so layout always gets to
    // the end of the word.
    EXPECT_EQ(host.textSize("Zandor", {.wrapWidth = 1}).height, 6 * word.height);
    // A path longer than a line is cut after a slash.
    const Size line = host.textSize("in /zandor/zandor/", {});
    EXPECT_EQ(host.textSize("in /zandor/zandor/zandor", {.wrapWidth = line.width}),
              (Size{line.width, 2 * word.height}));

    stage.add<Text>("Zandor", TextStyle{.colour = red}, contentCentre, anchor::bottomRight);
    const Bitmap screen = screenshot();
    // The anchor puts the text's lower right corner at the content's centre, pixel (320, 480). The
    // text's size is in units and so counts twice.
    const Box box{320 - 2 * word.width, 480 - 2 * word.height, 320, 480};
    // Without this, a screen with no text on it would pass the check below.
    EXPECT_GT(std::ranges::count(screen.pixels, red), 100);
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            // A pixel is judged by its centre, hence the halves.
            ASSERT_TRUE(screen.at(x, y) == black || box.contains({x + 0.5, y + 0.5})) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, BreaksAWordWiderThanItsLineBetweenLettersAndNeverWithinOne) {
    // Letters of two, three and four bytes, some of which the fonts draw only as a box, at every width in
    // pixels that a line can have.
    Typesetter typesetter{assets.path(), 1};
    for (const std::string letters :
         {"\u00e9", "\u00fc", "\u0436", "\u65e5", "\U0001F600", "Z\u00e9\u65e5\U0001F600\u0436\u00fc"}) {
        std::string word;
        while (word.size() < 24) word += letters;
        // The width of the unbroken word bounds the loop: at anything narrower there must be at
        // least two lines.
        const int wide = typesetter.layOut(word, {}).width;
        for (double width = 1; width < wide; ++width) {
            const std::vector<std::string> lines = typesetter.layOut(word, {.wrapWidth = width}).lines;
            ASSERT_GT(lines.size(), 1U) << word << " in " << width;
            ASSERT_THAT(lines, testing::Each(testing::Truly(isWholeLetters))) << word << " in " << width;
            std::string joined;
            for (const std::string& line : lines) joined += line;
            // Joining the lines must give the word back, so no letter is lost, repeated or
            // replaced by a break mark.
            ASSERT_EQ(joined, word) << "in " << width;
        }
    }
}

TEST_F(Drawing, ForgetsPastTextsAndBackdrops) {
    HeadlessHost small{assets.path(), {.screenPixels = contentSize * 0.25}};
    writePng(Bitmap{960, 1440}, images / "room.png");
    auto& room = stage.add<Image>(Picture{"", contentSize}, contentCentre);
    auto& score = stage.add<Text>("", TextStyle{}, contentCentre);
    // Starting at 1000 keeps the numbers at four digits through all 360 frames, so the texts stay
    // about equally large.
    int frame = 1000;
    const auto memoryAfterRooms = [&](int rooms) {
        for (int i = 0; i < rooms; ++i) {
            // Each room is a new name for one file, so it counts as a new picture of the same
            // size. Every frame also brings a new text.
            room.file = std::to_string(frame) + ".png";
            create_symlink(images / "room.png", images / room.file);
            for (int j = 0; j < 30; ++j) {
                score.text = std::to_string(++frame);
                small.screenshot(list());
            }
        }
        return static_cast<double>(small.textureMemory());
    };

    const double early = memoryAfterRooms(6);
    // Six more rooms and 180 more texts may change the memory by a twentieth at most. If old ones
    // were kept, it would grow with their number.
    EXPECT_NEAR(memoryAfterRooms(6), early, early / 20);
}

TEST_F(Drawing, LoadsAheadAllButBackdrops) {
    writePng(flag(30, 30), images / "bug.png");
    writePng(Bitmap{960, 1440}, images / "a_room.png");
    Folder{images}.write("broken.png", "not a picture");
    Page page;
    Renderer renderer{*page.output, assets.path(), content};
    renderer.preload();
    while (renderer.textureMemory() == 0) {
        std::this_thread::yield();
        // Pictures loaded ahead count only once they are collected here, so waiting without this
        // call would not end.
        renderer.collectPictures();
    }
    // The 30 pixel file is 10 units wide and is kept at two pixels to a unit, hence 20. The exact
    // sum also shows that the backdrop and the broken file added nothing.
    EXPECT_EQ(renderer.textureMemory(), std::size_t{20} * 20 * sizeof(Colour));

    // With the file gone, the drawing below can only come from what was loaded ahead.
    remove(images / "bug.png");
    renderer.draw({{PictureItem{"bug.png", {contentCentre, {10, 10}}}}});
    EXPECT_THAT(page.bitmap.at(320, 485), looksLike(blue));
}

TEST(Pictures, ThatAreKeptFitTheMemoryOfAModestMachine) {
    const PictureFiles pictures{findAssets()};
    EXPECT_TRUE(pictures.isBackdrop("kitchen.png"));
    EXPECT_FALSE(pictures.isBackdrop("bomb_sprite.png"));

    double bytes = 0;
    for (const std::string& name : pictures.names()) {
        // Sizes are in units, and each unit is kept as two pixels each way, so a picture takes
        // four times its area in colours.
        const Size pixels = pictures.size(name).value() * 2;
        if (!pictures.isBackdrop(name)) bytes += pixels.width * pixels.height * sizeof(Colour);
    }
    EXPECT_LT(bytes, 95e6);  // With the backdrops and the sounds, under 128 MB.
}

TEST_F(Drawing, NamesAPictureThatIsMissing) {
    stage.add<Image>(Picture{"unseen.png", {1, 1}});
    EXPECT_THAT([&] { screenshot(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("unseen.png")));
}

TEST_F(Drawing, TakesFromOutsideOnlySoundPicturesOfASaneSize) {
    const Folder outside{assets.path()};
    const std::string advert = outside.pathOf("advert.png");
    writePng(flag(320, 50), advert);
    // A picture from outside has one pixel to a unit, unlike those in the images folder.
    EXPECT_EQ(host.pictureSize(advert), (Size{320, 50}));
    stage.add<Image>(Picture{advert, {320, 50}}, contentCentre);
    EXPECT_THAT(screenshot().at(320, 500), looksLike(blue));

    const std::string sound = outside.read("advert.png").value();
    std::string enormous = sound;
    // In a PNG, bytes 16 to 23 hold the width and the height. This claims 2147483647 for both,
    // while the file stays as small as before.
    enormous.replace(16, 8, "\x7f\xff\xff\xff\x7f\xff\xff\xff");
    for (const std::string& content : {std::string{}, std::string{"<html>Not found</html>"},
                                       sound.substr(0, sound.size() / 2), enormous}) {
        outside.write("advert.png", content);
        EXPECT_EQ(host.pictureSize(advert), std::nullopt);
    }
    // This one is a sound PNG, refused for its height alone.
    writePng(flag(2, 5000), advert);
    EXPECT_EQ(host.pictureSize(advert), std::nullopt);
}

}  // namespace
}  // namespace zandor
