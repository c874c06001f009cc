/*
 * Lays out a text in lines and draws it, with or without a rim, into a bitmap of its own. measure
 * and set share layOut, so the size that a caller is told matches what is drawn. Widths are worked
 * out in pixels with fonts opened for the current scale, and measure alone converts back to
 * points. Fonts are opened on demand by fontFor and kept until the scale changes.
 */
#include "platform/sdl/drawing/typesetter.h"

#include <sstream>

#include "platform/letters.h"
#include "platform/sdl/drawing/convert.h"
#include "platform/sdl/drawing/surface.h"

namespace zandor {
namespace {

constexpr Colour rimColour{42, 22, 8};
constexpr double rimPerEm = 0.075;

int widthOf(TTF_Font& font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(&font, line.c_str(), &width, nullptr);
    return width;
}

/// The length of the longest start of `word` that is no wider than `width`, but at least one letter.
std::size_t fittingStart(TTF_Font& font, const std::string& word, double width) {
    // The first letter is taken unmeasured, so that the caller makes progress however narrow the
    // line is.
    std::size_t fits = nextLetter(word, 0);
    for (std::size_t end = nextLetter(word, fits); end <= word.size(); end = nextLetter(word, end)) {
        if (widthOf(font, word.substr(0, end)) > width) break;
        fits = end;
    }
    return fits;
}

/// Lines break at spaces, which go, and after the slashes of a path, which stay. A piece that is too long
/// by itself starts a line of its own, and is broken between its letters where that line is full.
void appendWrapped(std::vector<std::string>& lines, TTF_Font& font, std::string rest, double width) {
    constexpr std::string_view breaks = " /";
    while (widthOf(font, rest) > width) {
        // With letters one unit wide and a width of 5, "aa bb cc" is cut at 2, then at 5, which
        // gives the lines "aa bb" and "cc".
        std::size_t cut = std::string::npos;
        for (std::size_t next = rest.find_first_of(breaks); next != std::string::npos;
             next = rest.find_first_of(breaks, next + 1)) {
            const std::size_t end = rest[next] == '/' ? next + 1 : next;
            // A slash at the very end is no place to break, as nothing would be left for the next
            // line.
            if (end == rest.size()) break;
            // The first break is taken without measuring; whether that piece fits is settled after
            // the loop.
            if (cut != std::string::npos && widthOf(font, rest.substr(0, end)) > width) break;
            cut = end;
        }
        if (cut == std::string::npos || widthOf(font, rest.substr(0, cut)) > width) {
            cut = fittingStart(font, rest, width);
            // A single letter wider than the line cannot be broken, and goes out as it is.
            if (cut == rest.size()) break;
        }
        lines.push_back(rest.substr(0, cut));
        rest.erase(0, rest[cut] == ' ' ? cut + 1 : cut);
    }
    lines.push_back(std::move(rest));
}

void stamp(SDL_Surface& page, TTF_Font& font, const std::string& line, Colour colour, int x, int y) {
    // SDL_ttf reports an error for a text without width, and blank lines do come here.
    if (widthOf(font, line) == 0) return;
    const OwnedSurface letters{
        orFailTo(TTF_RenderUTF8_Blended(&font, line.c_str(), toSdl(colour)), "draw a text")};
    SDL_Rect place{.x = x, .y = y};
    SDL_BlitSurface(letters.get(), nullptr, &page, &place);
}

}  // namespace

Typesetter::Library::Library() {
    // The library is the first member of Typesetter, so it starts before any font is opened and
    // quits after the last is closed.
    if (TTF_Init() != 0) failTo("start the font library");
}

void Typesetter::setScale(double pixelsPerPoint) {
    pixelsPerPoint_ = pixelsPerPoint;
    // Open fonts have their size in pixels fixed for the old scale. References from fontFor end
    // here.
    fonts_.clear();
}

Size Typesetter::measure(const std::string& text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    return {layout.width / pixelsPerPoint_, layout.height / pixelsPerPoint_};
}

Typesetter::Lettering Typesetter::set(const std::string& text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    // A size of 20 at 2 pixels per point gives a rim of 3 pixels and a margin of 4, the last pixel
    // staying clear.
    const int rim = style.outlined ? std::max(1, wholePixels(style.size * pixelsPerPoint_ * rimPerEm)) : 0;
    const int margin = rim + 1;
    // The style's alpha is left out of the letters; the renderer applies it when it draws the
    // texture.
    const Colour ink{style.colour.red, style.colour.green, style.colour.blue};

    // The clear ground has the colour of the letters' edge, so that blending leaves no fringe.
    Bitmap bitmap{layout.width + 2 * margin, layout.height + 2 * margin, faded(rim > 0 ? rimColour : ink, 0)};
    // The surface writes straight into the bitmap's pixels, so the bitmap must not be resized
    // while lines are stamped.
    const OwnedSurface page = surfaceOver(bitmap);
    TTF_Font& font = fontFor(style);
    int y = margin;
    for (const std::string& line : layout.lines) {
        const int x = margin + (style.centred ? (layout.width - widthOf(font, line)) / 2 : 0);
        // The rim goes first, beneath the letters. Its glyphs are larger by the rim on each side,
        // hence the shift up and left.
        if (rim > 0) stamp(*page, fontFor(style, rim), line, rimColour, x - rim, y - rim);
        stamp(*page, font, line, ink, x, y);
        y += TTF_FontHeight(&font);
    }
    return {std::move(bitmap), margin};
}

TTF_Font& Typesetter::fontFor(const TextStyle& style, int rim) {
    const int em = std::max(1, wholePixels(style.size * pixelsPerPoint_));
    // The outline is a setting of the font itself, so each rim width needs its own entry. If
    // opening throws, the entry stays empty and the next call tries again.
    auto& font = fonts_[{style.font, em, rim}];
    if (!font) {
        const auto file = folder_ / (style.font == Font::system ? "Dosis-Medium.otf" : "Dosis-ExtraBold.otf");
        font.reset(orFailTo(TTF_OpenFont(file.c_str(), em), "read the font " + file.string()));
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(font.get(), rim);
    }
    return *font;
}

Typesetter::Layout Typesetter::layOut(const std::string& text, const TextStyle& style) {
    TTF_Font& font = fontFor(style);
    const double widest = style.wrapWidth > 0 ? style.wrapWidth * pixelsPerPoint_ : HUGE_VAL;
    Layout layout;
    std::istringstream paragraphs{text};
    // A blank line within the text becomes an empty line that still takes up height. An empty text
    // has no lines and no size.
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        appendWrapped(layout.lines, font, paragraph, widest);
    }
    for (const std::string& line : layout.lines) {
        layout.width = std::max(layout.width, widthOf(font, line));
        layout.height += TTF_FontHeight(&font);
    }
    return layout;
}

}  // namespace zandor
