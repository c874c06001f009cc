/*
 * Plays a game with no window as a conversation: the command line becomes the game's options, one
 * Driver is built from them, and each line of standard input gets an answer on standard output. A
 * std::exception on the way ends the run with a message and a failing exit code.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/pixel_size.h"
#include "app/settings_file.h"
#include "drive/driver.h"
#include "platform/sdl/find_assets.h"

int main(int count, char** arguments) {
    using namespace zandor;

    try {
        HeadlessGame::Options options;
        std::string screen = "640x960";
        std::optional<std::string> documents;
        std::optional<std::string> config;

        CLI::App app{"Plays Zandor without a window, by commands on standard input."};
        app.add_option("--documents", documents, "The folder of the saves; by default a fresh one");
        app.add_option("--seed", options.seed, "The seed of all chance");
        app.add_option("--platform", options.device.platformName, "The platform's name");
        app.add_option("--screen", screen, "The screen in pixels, as WxH");
        app.add_option("--config", config, "A settings file");
        // The macro itself returns from main on --help or a bad argument.
        CLI11_PARSE(app, count, arguments);

        options.documents = documents;
        options.home = homeFolder().value_or("");
        options.device.screenPixels = parsePixelSize(screen);
        options.settings = loadSettings(findAssets(), config);

        Driver driver{options};
        // std::endl flushes, so a program that talks through a pipe gets its answer before it
        // sends more.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << "zandor-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
