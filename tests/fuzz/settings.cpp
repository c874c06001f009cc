#include <stdexcept>

#include "app/settings_file.h"
#include "fuzz_target.h"

/// A file is taken, or refused with its name and a line.
void zandor::fuzz(std::string_view text) {
    try {
        Settings settings;
        applySettings(settings, text, "mine.toml");
    } catch (const std::runtime_error& error) {
        require(std::string_view{error.what()}.starts_with("mine.toml, line "));
    }
}
