#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "platform/geometry.h"
#include "platform/sdl/drawing/bitmap.h"
#include "platform/sdl/objects.h"

namespace zandor {

/// Breaks texts into lines and turns them into pixels.
class Typesetter {
public:
    struct Lettering {
        Bitmap bitmap;
        /// The pixels on every side that are no part of the text's box.
        int margin;
    };

    /// Where a text's lines break, and the box that they take, in pixels.
    struct Layout {
        std::vector<std::string> lines;
        int width = 0;
        int height = 0;
    };

    Typesetter(const std::filesystem::path& assets, double pixelsPerPoint)
        : folder_(assets / "fonts"), pixelsPerPoint_(pixelsPerPoint) {}

    void setScale(double pixelsPerPoint);

    /// In points.
    Size measure(const std::string& text, const TextStyle& style);
    Lettering set(const std::string& text, const TextStyle& style);
    Layout layOut(const std::string& text, const TextStyle& style);

private:
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };

    /// With a `rim`, the font draws its letters that many pixels fatter all round.
    TTF_Font& fontFor(const TextStyle& style, int rim = 0);

    Library library_;
    std::filesystem::path folder_;
    double pixelsPerPoint_;
    std::map<std::tuple<Font, int, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace zandor
