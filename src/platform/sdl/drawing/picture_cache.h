#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/sdl/drawing/picture_loader.h"
#include "platform/sdl/drawing/texture.h"

namespace zandor {

/// Keeps pictures as textures of the size at which the window shows them.
///
/// A backdrop comes with its scene, so it is loaded when first drawn, and only the last few stay. Any
/// other picture may appear in mid-play, so it can be loaded ahead, and stays.
class PictureCache {
public:
    struct Picture {
        Texture texture;
        Size size;  ///< In points.
    };

    PictureCache(SDL_Renderer& renderer, PictureFiles files, double pixelsPerPoint)
        : renderer_(renderer), files_(std::move(files)), pixelsPerPoint_(pixelsPerPoint) {}

    /// Throws when there is no such picture. One from outside is shrunk to the `shownSize` of its first use.
    const Picture& get(const std::string& file, Size shownSize);

    /// Starts loading every picture but the backdrops in the background.
    void preload();
    /// Until the last of those has been collected.
    [[nodiscard]] bool isPreloading() const;
    /// The pictures are redone in the background; until then the old ones serve.
    void setScale(double pixelsPerPoint);
    /// Takes in what the background has finished; true when that sharpens a picture that was there before.
    bool collect();

    /// Drops the backdrops that have gone unused for longest.
    void endFrame();
    [[nodiscard]] std::size_t bytes() const;

private:
    struct Entry {
        Picture picture;
        double scale = 1;
        std::uint64_t lastFrame = 0;
    };

    /// Of the pixels of the game's own pictures.
    [[nodiscard]] double scale() const { return std::min(pixelsPerPoint_ / PictureFiles::density, 1.0); }
    Entry& store(const std::string& file, const Bitmap& bitmap);
    void loadInBackground();

    SDL_Renderer& renderer_;
    PictureFiles files_;
    double pixelsPerPoint_;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> backdrops_;
    std::vector<std::string> wantedAhead_;
    std::optional<PictureLoader> loader_;
};

}  // namespace zandor
