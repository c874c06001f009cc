/*
 * Hands out textures by file name, loading a missing one on the spot in get(). Preloading and
 * changes of scale go through a background loader instead, whose bitmaps wait until collect()
 * turns them into textures. get() stamps each entry with the current frame; endFrame() uses the
 * stamps to choose which backdrops to drop, so it must come after the frame's drawing.
 */
#include "platform/sdl/drawing/picture_cache.h"

namespace zandor {
namespace {

/// Enough for the round of selector, shop and level, unless more are on the screen at once.
constexpr std::size_t backdropsKept = 5;

}  // namespace

const PictureCache::Picture& PictureCache::get(const std::string& file, Size shownSize) {
    const auto found = entries_.find(file);
    Entry* entry = found != entries_.end() ? &found->second : nullptr;
    if (!entry) {
        double wanted = scale();
        if (PictureFiles::isFromOutside(file)) {
            const Size own = files_.size(file).value_or(shownSize);
            // The larger ratio makes the picture cover the shown size: 1000 by 500 shown at 100 by
            // 100, with 2 pixels to a point, gives 0.4, so 400 by 200 pixels.
            wanted = pixelsPerPoint_ * std::max(shownSize.width / own.width, shownSize.height / own.height);
        }
        entry = &store(file, files_.load(file, wanted));
    }
    entry->lastFrame = frame_;
    return entry->picture;
}

void PictureCache::preload() {
    wantedAhead_ = files_.names();
    std::erase_if(wantedAhead_, [this](const std::string& file) { return files_.isBackdrop(file); });
    loadInBackground();
}

bool PictureCache::isPreloading() const {
    return !std::ranges::all_of(wantedAhead_, [this](const auto& file) { return entries_.contains(file); });
}

void PictureCache::setScale(double pixelsPerPoint) {
    const double before = scale();
    pixelsPerPoint_ = pixelsPerPoint;
    // scale() stops at 1, so going from 3 to 4 pixels per point ends here.
    if (scale() == before) return;
    // The scale of these depends on the shown size, which only get() is told, so they are loaded
    // again when next drawn.
    std::erase_if(entries_, [](const auto& entry) { return PictureFiles::isFromOutside(entry.first); });
    loadInBackground();
}

bool PictureCache::collect() {
    if (!loader_) return false;
    bool sharpened = false;
    for (const auto& [file, bitmap] : loader_->take()) {
        const auto found = entries_.find(file);
        // get() may have loaded it at this scale while the background was still at work.
        if (found != entries_.end() && found->second.scale == scale()) continue;
        sharpened |= found != entries_.end();
        store(file, bitmap);
    }
    return sharpened;
}

void PictureCache::endFrame() {
    const auto lastFrame = [this](const std::string& file) { return entries_.at(file).lastFrame; };
    while (backdrops_.size() > backdropsKept) {
        const auto oldest = std::ranges::min_element(backdrops_, {}, lastFrame);
        // When even the oldest was drawn in this frame, all were, and the list may stay longer
        // than its limit.
        if (lastFrame(*oldest) == frame_) break;
        entries_.erase(*oldest);
        backdrops_.erase(oldest);
    }
    ++frame_;
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [file, entry] : entries_) total += entry.picture.texture.bytes();
    return total;
}

PictureCache::Entry& PictureCache::store(const std::string& file, const Bitmap& bitmap) {
    Texture texture{renderer_, bitmap};
    if (const auto found = entries_.find(file); found != entries_.end()) {
        // The entry keeps its size in points and its last frame; only the sharpness changes.
        found->second.picture.texture = std::move(texture);
        found->second.scale = scale();
        return found->second;
    }

    const Size size = files_.size(file).value_or(texture.size());
    if (files_.isBackdrop(file)) backdrops_.push_back(file);
    return entries_.emplace(file, Entry{{std::move(texture), size}, scale()}).first->second;
}

void PictureCache::loadInBackground() {
    std::vector<std::string> files;
    for (const auto& [file, entry] : entries_) {
        if (entry.scale != scale()) files.push_back(file);
    }
    // What is on the screen comes first.
    std::ranges::sort(files, std::greater{},
                      [this](const std::string& file) { return entries_.at(file).lastFrame; });
    for (const std::string& file : wantedAhead_) {
        if (!entries_.contains(file)) files.push_back(file);
    }
    // The old loader is destroyed first, which waits for the picture it is working on and discards
    // results not yet taken. So collect() gets only bitmaps made for the present scale, as store()
    // assumes when it records scale().
    loader_.emplace(files_, std::move(files), scale());
}

}  // namespace zandor
