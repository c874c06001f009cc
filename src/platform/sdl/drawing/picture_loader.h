#pragma once

#include <mutex>
#include <thread>
#include <utility>

#include "platform/sdl/drawing/picture_files.h"

namespace zandor {

/// Loads a list of pictures, in order, on a thread of its own. Destroying it gives up the rest.
class PictureLoader {
public:
    struct Loaded {
        std::string file;
        Bitmap bitmap;
    };

    PictureLoader(const PictureFiles& files, std::vector<std::string> names, double scale);

    /// Those that have become ready since the last call.
    std::vector<Loaded> take();

private:
    std::mutex mutex_;
    std::vector<Loaded> ready_;
    std::jthread thread_;
};

}  // namespace zandor
