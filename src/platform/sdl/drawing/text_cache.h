#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/sdl/drawing/texture.h"
#include "platform/sdl/drawing/typesetter.h"

namespace zandor {

/// Keeps the texts that were drawn lately as textures.
class TextCache {
public:
    struct Label {
        Texture texture;
        /// The pixels on every side that are no part of the text's box.
        double margin;
    };

    TextCache(SDL_Renderer& renderer, Typesetter& typesetter)
        : renderer_(renderer), typesetter_(typesetter) {}

    const Label& get(const std::string& text, const TextStyle& style);
    void clear() { entries_.clear(); }

    /// Drops those that have not been drawn for a while, such as every past score.
    void endFrame();
    [[nodiscard]] std::size_t bytes() const;

private:
    struct Entry {
        TextStyle style;
        Label label;
        std::uint64_t lastFrame;
    };

    SDL_Renderer& renderer_;
    Typesetter& typesetter_;
    std::uint64_t frame_ = 0;
    std::unordered_multimap<std::string, Entry> entries_;
};

}  // namespace zandor
