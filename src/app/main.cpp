/*
 * Runs the game from its command line to its exit code. The options lead to the settings and a
 * temporary folder, then to a window host, a platform built over that host, and a game built over
 * the platform. The host's loop then runs until play ends, and an exception from any of these
 * steps ends as one line on the error stream.
 */
#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/options.h"
#include "app/scenes.h"
#include "app/settings_file.h"
#include "core/game/game.h"
#include "platform/files/temporary_folder.h"
#include "platform/sdl/find_assets.h"
#include "platform/sdl/window_host.h"

namespace zandor {
namespace {

std::uint64_t seedFromWallClock() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void play(const Options& options) {
    const std::filesystem::path assets = findAssets();
    const Settings settings = loadSettings(assets, options.settingsFile);
    // Declared before the platform that is given its path, so it is destroyed after the platform
    // and the game.
    const TemporaryFolder temporary;

    WindowHost host{assets, options.windowSize};
    Platform platform{{.device = {options.platformName, host.screenPixels()},
                       .assets = assets,
                       .documents = options.documents,
                       .temporary = temporary.path(),
                       .home = homeFolder().value_or(""),
                       .seed = seedFromWallClock()},
                      host};
    Game game{platform, settings};
    startGame(game);
    host.run(platform);
}

}  // namespace
}  // namespace zandor

int main(int count, char** arguments) {
    try {
        // No options means that the help or version was printed, which counts as success.
        if (const auto options = zandor::parseOptions(count, arguments)) zandor::play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zandor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
