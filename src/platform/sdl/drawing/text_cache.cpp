/*
 * Looks a text up by its string and then by its style, and has the typesetter make a texture when
 * there is no match. A lookup stamps the entry with the current frame, and endFrame uses that
 * stamp to drop stale ones.
 */
#include "platform/sdl/drawing/text_cache.h"

namespace zandor {
namespace {

// A text last drawn in frame 10 goes at the end of frame 130.
constexpr std::uint64_t framesKept = 120;

}  // namespace

const TextCache::Label& TextCache::get(const std::string& text, const TextStyle& style) {
    for (auto [found, end] = entries_.equal_range(text); found != end; ++found) {
        Entry& entry = found->second;
        if (entry.style != style) continue;
        entry.lastFrame = frame_;
        return entry.label;
    }

    const auto [bitmap, margin] = typesetter_.set(text, style);
    Entry entry{style, {Texture{renderer_, bitmap}, static_cast<double>(margin)}, frame_};
    // Growth of the map leaves this reference valid; clear, or endFrame dropping the entry, ends
    // it.
    return entries_.emplace(text, std::move(entry))->second.label;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& entry) { return frame_ - entry.second.lastFrame > framesKept; });
}

std::size_t TextCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [text, entry] : entries_) total += entry.label.texture.bytes();
    return total;
}

}  // namespace zandor
