#include "platform/sdl/drawing/picture_loader.h"

#include <stdexcept>

#include <SDL.h>

namespace zandor {

PictureLoader::PictureLoader(const PictureFiles& files, std::vector<std::string> names, double scale)
    : thread_([this, files, names = std::move(names), scale](const std::stop_token& stop) {
          for (const std::string& name : names) {
              if (stop.stop_requested()) break;
              try {
                  Loaded loaded{name, files.load(name, scale)};
                  const std::scoped_lock lock{mutex_};
                  ready_.push_back(std::move(loaded));
              } catch (const std::runtime_error&) {
                  // The game's thread meets the same fault, and tells of it, if it ever draws this picture.
              }
          }
          SDL_TLSCleanup();  // SDL frees its error text by itself only on threads that it started.
      }) {}

std::vector<PictureLoader::Loaded> PictureLoader::take() {
    const std::scoped_lock lock{mutex_};
    return std::exchange(ready_, {});
}

}  // namespace zandor
