#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/draw_list.h"
#include "platform/sdl/drawing/picture_cache.h"
#include "platform/sdl/drawing/text_cache.h"
#include "platform/sdl/viewport.h"

namespace zandor {

/// Draws a `DrawList` through SDL, for a window and for a screenshot alike.
class Renderer {
public:
    /// `screen` is in content points; it is letterboxed into whatever size the output has at the time.
    Renderer(SDL_Renderer& output, const std::filesystem::path& assets, Box screen);

    /// Covers the whole output, but does not present it. Throws, with its name, for a missing picture.
    void draw(const DrawList& list);

    /// Starts loading, in the background, the pictures that may appear in the middle of a scene.
    void preload() { pictures_.preload(); }
    [[nodiscard]] bool isPreloading() const { return pictures_.isPreloading(); }
    /// Takes in what has been loaded in the background; true when the last frame would now look sharper.
    bool collectPictures() { return pictures_.collect(); }
    /// For when the graphics card has lost what was drawn into textures.
    void forgetSnapshot() { snapshot_ = {}; }

    [[nodiscard]] const Viewport& viewport() const { return viewport_; }
    /// In points.
    Size textSize(const std::string& text, const TextStyle& style) {
        return typesetter_.measure(text, style);
    }
    [[nodiscard]] std::size_t textureMemory() const { return pictures_.bytes() + texts_.bytes(); }

private:
    struct Snapshot {
        std::weak_ptr<const DrawList> of;
        OwnedTexture texture;
    };

    void followOutputSize();
    void clear();
    void prepareSnapshot(const DrawList& list);
    void drawItems(const DrawList& list);
    void drawItem(const PictureItem& item);
    void drawItem(const ShapeItem& item);
    void drawItem(const TextItem& item);
    void drawItem(const SnapshotItem& item);
    [[nodiscard]] Quad quadOf(const Placement& placement, Colour colour) const;

    SDL_Renderer& output_;
    Box screen_;
    Viewport viewport_;
    PictureCache pictures_;
    Typesetter typesetter_;
    TextCache texts_;
    Snapshot snapshot_;  ///< One is enough: a scene effect ends before the next begins.
};

}  // namespace zandor
