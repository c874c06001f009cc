/*
 * Turns the command line into `Options` and finds the folder for the saves. The parser fills the
 * fields directly, and the save folder is worked out from the environment only when none was
 * named.
 */
#include "app/options.h"

#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/pixel_size.h"

namespace zandor {
namespace {

/// By the XDG rules, a variable that holds no absolute path counts as not set.
std::optional<std::filesystem::path> folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty value fails here too, since its first character is the terminator.
    if (!value || *value != '/') return std::nullopt;
    return value;
}

std::filesystem::path usersDocuments() {
    if (const auto data = folderIn("XDG_DATA_HOME")) return *data / "zandor";
    if (const auto home = homeFolder()) return *home / ".local/share/zandor";
    throw std::runtime_error("HOME is not set, so name a folder for the saves with --documents");
}

}  // namespace

std::optional<std::filesystem::path> homeFolder() {
    return folderIn("HOME");
}

std::optional<Options> parseOptions(int count, const char* const* arguments) {
    Options options;
    CLI::App program{"Zandor: squash the swarm before it gets past you.", "zandor"};
    program.set_version_flag("--version", "Zandor " ZANDOR_VERSION);
    program.add_option("--documents", options.documents, "The folder of the saves (~/.local/share/zandor)")
        ->type_name("DIR");
    program
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { options.windowSize = parsePixelSize(size); },
            "The window's size, such as 640x960 (to fit the desktop)")
        ->type_name("WxH");
    program
        .add_option("--platform", options.platformName,
                    R"-(Play by the rules of "Android", "Win" or "iPhone OS" (Linux))-")
        ->type_name("NAME")
        ->check(CLI::IsMember({"Linux", "Android", "Win", "iPhone OS"}));
    program.add_option("--config", options.settingsFile, "A settings file, read over the shipped one")
        ->type_name("FILE");

    try {
        // Help and version arrive as exceptions derived from `CLI::Success`, and `exit` prints
        // their text. Real mistakes are not caught here and reach the caller.
        program.parse(count, arguments);
    } catch (const CLI::Success& request) {
        program.exit(request);
        return std::nullopt;
    }
    // Done after parsing, so that `--documents` and `--help` work even where HOME is not set.
    if (options.documents.empty()) options.documents = usersDocuments();
    return options;
}

}  // namespace zandor
