#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/game/settings.h"

namespace zandor {

/// The shipped settings, with those of `file` over them.
///
/// A fault throws with the file's name and the line. It never quotes the file, which holds secrets.
Settings loadSettings(const std::filesystem::path& assets, const std::optional<std::filesystem::path>& file);

/// Changes those of `settings` that the TOML `text` names.
void applySettings(Settings& settings, std::string_view text, const std::filesystem::path& file);

}  // namespace zandor
