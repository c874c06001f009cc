/*
 * Checks how an alert is laid out on the screen. Each test shows an alert on a platform, reads the
 * draw list back into a Drawn, and compares the places of panel, title, text and buttons in
 * points. The sentences that savesFailIn and deepFolder build grow longer from test to test: first
 * the panel keeps its own size, then it grows, then the letters shrink from 16 to 14, and at last
 * the middle of the text is left out. Where one platform shows several alerts in turn, each is
 * answered with press(0) before the next is shown.
 */
#include <array>

#include "platform/platform_fixture.h"
#include "platform/whole_letters.h"

namespace zandor {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// The folder stands in the middle of the sentence, so a test can tell a cut within the folder from
// one that harms the words on either side.
std::string savesFailIn(const std::string& folder) {
    return "The game cannot save in " + folder + ", so your progress will not be kept.";
}

/// A folder in /home of so many more folders, each of this many letters with its slash.
std::string repeated(const std::string& letter, int times) {
    // Counts letters and not bytes: a letter of four bytes repeated 4 times gives 16 bytes.
    std::string text;
    for (int i = 0; i < times; ++i) text += letter;
    return text;
}

// The width counts the slash, so each name has one letter fewer. For example, depth 5 and width 29
// give the 5 characters of /home and 5 times 29 more, which makes 150.
std::string deepFolder(int depth, int width, const std::string& letter = "f") {
    const std::string name = repeated(letter, width - 1);
    std::string folder = "/home";
    for (int i = 0; i < depth; ++i) folder += "/" + name;
    return folder;
}

class Alerts : public PlatformFixture {
protected:
    /// What the open alert draws, by their boxes on the screen.
    struct Drawn {
        // In the order in which they are drawn, which the tests expect to be from top to bottom:
        // one picture for a panel of its own size, three for one that has grown.
        std::vector<PictureItem> panel;
        Box panelBox;
        Box title;
        Box text;
        // The text as it was drawn, which differs from the text that was asked for once its middle
        // is left out.
        std::string words;
        /// The size of the text's letters.
        double letters = 0;
        std::vector<Box> buttons;
    };

    void show(const std::string& text, int buttons = 1) { show(platform, text, buttons); }
    // Takes the platform as an argument, so that a test can show an alert in a window of another
    // size than the fixture's.
    static void show(Platform& on, const std::string& text, int buttons = 1) {
        Alert alert{.title = "Zandor", .text = text};
        for (int i = 0; i < buttons; ++i) alert.buttons.push_back({"OK"});
        on.alerts.show(alert);
    }

    Drawn drawn() { return drawn(platform, host); }
    // Goes by the order of the draw list: the first text is taken for the title and the second for
    // the alert's text, while later ones, such as the labels of the buttons, are measured but not
    // kept.
    static Drawn drawn(Platform& on, Host& host) {
        Drawn seen;
        std::vector<Box> texts;
        for (const auto& item : on.draw().items) {
            if (const auto* picture = std::get_if<PictureItem>(&item)) {
                const Box box = Box::around(picture->placement.centre, picture->placement.size);
                if (picture->file == "alert_panel.png") seen.panel.push_back(*picture);
                if (picture->file == "alert_button.png") seen.buttons.push_back(box);
            } else if (const auto* text = std::get_if<TextItem>(&item)) {
                // A text item has a position and an anchor but no box, so the host measures it.
                // The anchor is a fraction of the size: with an anchor of 0.5 each way, the corner
                // lies half the width to the left of the position and half the height above it.
                const Size size = host.textSize(text->text, text->style) * text->scale;
                texts.push_back(Box::fromCorner(
                    text->position - Point{text->anchor.x * size.width, text->anchor.y * size.height}, size));
                if (texts.size() == 2) {
                    seen.words = text->text;
                    seen.letters = text->style.size;
                }
            }
        }
        // An alert must be open: at() throws when fewer than two texts were drawn.
        seen.title = texts.at(0);
        seen.text = texts.at(1);
        const auto& first = seen.panel.front().placement;
        const auto& last = seen.panel.back().placement;
        // Runs from the top left corner of the first piece to the bottom right corner of the last,
        // which is the whole panel only while the pieces are drawn from top to bottom.
        seen.panelBox = {first.centre.x - first.size.width / 2, first.centre.y - first.size.height / 2,
                         last.centre.x + last.size.width / 2, last.centre.y + last.size.height / 2};
        return seen;
    }
};

TEST_F(Alerts, ThatFitTheirPanelDrawItWholeWithTheTitleTextAndButtonsInTheirPlaces) {
    for (const auto& [text, buttons] : {std::pair<std::string, int>{"Are you sure you want to quit ?", 2},
                                        {"New update available get it now", 2},
                                        {savesFailIn("/tmp/af/file/zandor"), 1}}) {
        show(text, buttons);
        const Drawn seen = drawn();
        // One piece without a part, so the picture is drawn whole. At 280 by 170 around (160, 240)
        // it spans 20 to 300 across and 155 to 325 down.
        EXPECT_THAT(seen.panel,
                    ElementsAre(PictureItem{.file = "alert_panel.png",
                                            .placement = {.centre = {160, 240}, .size = {280, 170}}}))
            << text;
        EXPECT_EQ(seen.title.centre(), (Point{160, 185})) << text;
        EXPECT_EQ(seen.text.centre(), (Point{160, 238})) << text;
        EXPECT_EQ(seen.letters, 16) << text;
        for (const Box& button : seen.buttons) EXPECT_EQ(button.centre().y, 290) << text;
        // Answers this alert, so that the next round draws its own and no other.
        platform.alerts.press(0);
    }
}

TEST_F(Alerts, GrowToHoldTheirTextBetweenTheTitleAndTheButtonsAndShrinkItOnlyPastTheScreenAndNotPastReading) {
    struct Case {
        std::string name;
        std::string text;
        // Whether the panel becomes taller than its picture, and is then drawn in three pieces.
        bool grows;
        // Whether the letters become smaller than their usual 16.
        bool shrinks;
    };
    // By the sum in deepFolder the screenful has a folder of 755 characters, and the last case one
    // of 2505. The wide word has no slash to break at, yet needs no smaller letters.
    const auto cases = std::to_array<Case>({
        {"five lines", savesFailIn("/tmp/af/file/home/a-rather-long-user-name/.local/share/zandor"), true,
         false},
        {"150 characters of folder", savesFailIn(deepFolder(5, 29)), true, false},
        {"a screenful", savesFailIn(deepFolder(30, 25)), true, true},
        {"a word wider than a line", savesFailIn("/" + std::string(120, 'x')), true, false},
        {"more than the screen holds", savesFailIn(deepFolder(100, 25)), true, true},
    });
    const Box screen = platform.device.screen();
    for (const auto& [name, text, grows, shrinks] : cases) {
        show(text);
        const Drawn seen = drawn();
        const Box& panel = seen.panelBox;
        EXPECT_EQ(seen.letters < 16, shrinks) << name;
        EXPECT_THAT(seen.letters, Ge(14)) << name;
        EXPECT_TRUE(screen.contains({panel.left, panel.top}) && screen.contains({panel.right, panel.bottom}))
            << name;

        // The picture's head and foot keep their size, and the plain paper between them stretches.
        ASSERT_EQ(seen.panel.size(), grows ? 3U : 1U) << name;
        // Follows the pieces down the screen with top and down the picture with row. Each piece
        // must start exactly where the one before it ended in both, so a gap or an overlap fails
        // at the piece that causes it.
        double top = panel.top;
        double row = 0;
        for (const PictureItem& piece : seen.panel) {
            EXPECT_EQ(piece.placement.centre.y - piece.placement.size.height / 2, top) << name;
            top += piece.placement.size.height;
            // A piece without a part shows the whole picture.
            const Box part = piece.part.value_or(Box{0, 0, 280, 170});
            EXPECT_EQ(part.top, row) << name;
            row = part.bottom;
        }
        EXPECT_EQ(row, 170) << name;
        if (grows) {
            EXPECT_EQ(seen.panel.front().placement.size.height, seen.panel.front().part->size().height)
                << name;
            EXPECT_EQ(seen.panel.back().placement.size.height, seen.panel.back().part->size().height) << name;
        }

        // The title band spans 14 to 45 points from the panel's top, and the paper lies 8 points within
        // its sides.
        EXPECT_THAT(seen.title.centre().y - panel.top, testing::AllOf(Ge(14), Le(45))) << name;
        EXPECT_THAT(seen.text.top, Ge(panel.top + 45)) << name;
        EXPECT_THAT(seen.text.left, Ge(panel.left + 8)) << name;
        EXPECT_THAT(seen.text.right, Le(panel.right - 8)) << name;
        for (const Box& button : seen.buttons) {
            EXPECT_THAT(seen.text.bottom, Le(button.top)) << name;
            EXPECT_THAT(button.bottom, Le(panel.bottom)) << name;
        }
        platform.alerts.press(0);
    }
}

TEST_F(Alerts, BreakAWordWiderThanTheirPanelWithinItInTheSmallestWindowsToo) {
    // Lines break where the window's pixels fall, which are a quarter of a point in the smallest window.
    for (const Size pixels : {Size{120, 180}, Size{80, 120}}) {
        const Device device{.screenPixels = pixels};
        // Declared before the platform that is built on it, so that it is destroyed after it.
        HeadlessHost small{findAssets(), device};
        Platform on{{.device = device, .assets = findAssets()}, small};
        show(on, savesFailIn("/" + std::string(120, 'x')));
        const Drawn seen = drawn(on, small);
        // The long word is broken over lines at the usual size, and not made to fit by smaller
        // letters.
        EXPECT_EQ(seen.letters, 16) << pixels.width;
        EXPECT_THAT(seen.text.left, Ge(seen.panelBox.left + 8)) << pixels.width;
        EXPECT_THAT(seen.text.right, Le(seen.panelBox.right - 8)) << pixels.width;
        EXPECT_THAT(seen.text.bottom, Le(seen.buttons.at(0).top)) << pixels.width;
    }
}

TEST_F(Alerts, LeaveOutTheMiddleOfATextThatTheScreenCannotHoldInLettersThatRead) {
    // The cut falls among letters of one to four bytes, in folders of short names and of long ones, and
    // leaves every letter whole on either side.
    struct Case {
        std::string letter;
        int depth;
        int width;
    };
    // A depth of 100 with a width of 25, and a depth of 5 with a width of 500, both make 5 + 2500
    // = 2505 letters. So the cases differ in the bytes of a letter and in how far apart the
    // slashes are, but not in length.
    const auto cases = std::to_array<Case>({{"f", 100, 25},
                                            {"\u00fc", 100, 25},
                                            {"\u00df", 100, 25},
                                            {"\u65e5", 100, 25},
                                            {"\U0001F600", 100, 25},
                                            {"\u00df", 5, 500},
                                            {"\u2122", 5, 500},
                                            {"\U0001F600", 5, 500}});
    for (const auto& [letter, depth, width] : cases) {
        SCOPED_TRACE(letter + " in names of " + std::to_string(width));
        const std::string text = savesFailIn(deepFolder(depth, width, letter));
        // Four letters that must be left at both ends of the folder, which shows that the cut lies
        // within the folder and not in the sentence around it.
        const std::string four = repeated(letter, 4);
        show(text);
        const Drawn seen = drawn();
        EXPECT_THAT(seen.words, testing::StartsWith("The game cannot save in /home/" + four));
        EXPECT_THAT(seen.words, testing::EndsWith(four + ", so your progress will not be kept."));
        EXPECT_EQ(seen.letters, 14);

        // The ellipsis stands for what is left out. It has three bytes itself, so the end of the
        // text begins three bytes after the cut.
        const std::size_t cut = seen.words.find("\u2026");
        ASSERT_NE(cut, std::string::npos);
        const std::string start = seen.words.substr(0, cut);
        const std::string end = seen.words.substr(cut + std::string_view{"\u2026"}.size());
        // Both sides must be the original text, byte for byte. That alone would also hold for a
        // cut between the bytes of one letter, so the letters are checked as well.
        EXPECT_TRUE(text.starts_with(start));
        EXPECT_TRUE(text.ends_with(end));
        EXPECT_TRUE(isWholeLetters(start));
        EXPECT_TRUE(isWholeLetters(end));
        platform.alerts.press(0);
    }
}

}  // namespace
}  // namespace zandor
