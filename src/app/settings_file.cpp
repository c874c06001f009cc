/*
 * Fills `Settings` from TOML files, the shipped one first and then the player's, so that a later
 * file replaces just the names it holds. Each file is read up to a size limit, parsed, and matched
 * name by name against one table of known entries. Faults are thrown with the file and mostly the
 * line, but without the values.
 */
#include "app/settings_file.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <toml++/toml.h>

#include "platform/files/folder.h"

namespace zandor {
namespace {

// Ties a name in the file to the member it sets. A new setting needs a line in `entries` to be
// accepted.
struct Entry {
    std::string_view name;
    std::string Settings::*value;
};

constexpr std::array entries{
    Entry{"linksServer", &Settings::linksServer},
    Entry{"socialNetworkLink", &Settings::socialNetworkLink},
    Entry{"microBloggingLink", &Settings::microBloggingLink},
    Entry{"videoLink", &Settings::videoLink},
    Entry{"productKey", &Settings::productKey},
    Entry{"productSecret", &Settings::productSecret},
};

[[noreturn]] void reject(const std::filesystem::path& file, const toml::source_region& place,
                         const std::string& fault) {
    throw std::runtime_error(file.string() + ", line " + std::to_string(place.begin.line) + ": " + fault);
}

std::string knownNames() {
    std::string names;
    for (const Entry& entry : entries) names.append(names.empty() ? "" : ", ").append(entry.name);
    return names;
}

// The parser recurses over a dotted name, and would overrun the stack on one of any length.
constexpr std::size_t largestFile = 16'384;

[[noreturn]] void tooLarge(const std::filesystem::path& file) {
    throw std::runtime_error(file.string() + " is too large for settings");
}

toml::table parse(std::string_view text, const std::filesystem::path& file) {
    // `applySettings` can be called with a text that never went through `applyFile`, so the limit
    // is checked here as well.
    if (text.size() > largestFile) tooLarge(file);
    try {
        return toml::parse(text);
    } catch (const toml::parse_error& error) {
        // The parser's own message is replaced, since it could repeat part of the file.
        reject(file, error.source(), "expected a setting such as name = \"value\", each name once");
    }
}

void applyFile(Settings& settings, const std::filesystem::path& file) {
    const std::optional<Folder::Beginning> text =
        Folder{file.parent_path()}.readBeginning(file.filename().string(), largestFile);
    if (!text) throw std::runtime_error("cannot read the settings file " + file.string());
    // A file cut off at the limit must not be parsed, as its beginning alone could pass for a
    // complete one.
    if (!text->whole) tooLarge(file);
    applySettings(settings, text->text, file);
}

}  // namespace

Settings loadSettings(const std::filesystem::path& assets, const std::optional<std::filesystem::path>& file) {
    Settings settings;
    applyFile(settings, assets / "settings.toml");
    if (file) applyFile(settings, *file);
    return settings;
}

void applySettings(Settings& settings, std::string_view text, const std::filesystem::path& file) {
    // Settings are stored as the loop goes, so when a later name is rejected the earlier ones have
    // already changed.
    for (const auto& [name, value] : parse(text, file)) {
        const auto* entry = std::ranges::find(entries, name.str(), &Entry::name);
        if (entry == entries.end()) reject(file, name.source(), "no such setting; there are " + knownNames());
        // This also turns away numbers, arrays and whole tables under a known name.
        if (!value.is_string())
            reject(file, name.source(), std::string{entry->name} + " must be a text in quotes");
        settings.*entry->value = value.ref<std::string>();
    }
}

}  // namespace zandor
