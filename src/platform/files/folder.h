#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zandor {

/// Small files in one folder, read and written whole.
class Folder {
public:
    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path pathOf(std::string_view name) const { return path_ / name; }
    [[nodiscard]] bool holds(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file so that a crash or a full disk leaves either its old content or the new. A file
    /// that is a link is replaced where the link leads, and keeps its permissions; one that may not be
    /// written is left as it is. A failure is told in one line on standard error, with the path that failed.
    bool write(std::string_view name, std::string_view content) const;  // NOLINT(modernize-use-nodiscard)
    /// Whether `write` could replace the file now. Like `write`, it clears away the drafts of it that a
    /// crash has left.
    [[nodiscard]] bool canWrite(std::string_view name) const;
    void remove(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace zandor
