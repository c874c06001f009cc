/*
 * Tries two folders relative to the program, not to the working directory, and throws with both
 * paths if neither exists.
 */
#include "platform/sdl/find_assets.h"

#include "platform/sdl/objects.h"

namespace zandor {

std::filesystem::path findAssets() {
    // SDL hands over this string, to be released with SDL_free.
    const Owned<char, SDL_free> base{orFailTo(SDL_GetBasePath(), "tell where the program is")};
    const std::filesystem::path programFolder{base.get()};

    std::filesystem::path built = programFolder / "assets";
    if (is_directory(built)) return built;
    std::filesystem::path installed = (programFolder / ZANDOR_ASSETS_FROM_PROGRAM).lexically_normal();
    if (is_directory(installed)) return installed;
    throw std::runtime_error("cannot find the assets in " + built.string() + " or " + installed.string());
}

}  // namespace zandor
