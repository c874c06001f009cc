#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zandor {

/// The most of a save that is read: far above the few kilobytes that the game writes, and quick to go
/// through for a file that has grown out of all measure.
inline constexpr std::size_t largestSave = 1'048'576;

/// Small files in one folder, read and written whole.
///
/// Only a regular file, or one that a link leads to, is read. Anything else reads as a file that cannot be
/// read, so that a pipe never keeps the game waiting and a device is never opened.
class Folder {
public:
    /// What a bounded read found.
    struct Beginning {
        std::string text;
        /// The text is the whole file. Otherwise it ends at the last line end within the bound, and the rest
        /// of the file went unread.
        bool whole = true;
    };

    explicit Folder(std::filesystem::path path) : path_(std::move(path)) {}

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    [[nodiscard]] std::filesystem::path pathOf(std::string_view name) const { return path_ / name; }
    [[nodiscard]] bool holds(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
    /// At most the first `largest` bytes, and only whole lines of them when the file goes on.
    [[nodiscard]] std::optional<Beginning> readBeginning(std::string_view name, std::size_t largest) const;
    /// As much of a save as is ever read.
    [[nodiscard]] std::optional<Beginning> readSave(std::string_view name) const {
        return readBeginning(name, largestSave);
    }

    /// What a save is to hold, made of what it holds now: none for a save that is missing. None leaves the
    /// save as it is.
    using Rewrite = std::function<std::optional<std::string>(const std::optional<Beginning>& now)>;

    /// Replaces the file so that a crash or a full disk leaves either its old content or the new. A file
    /// that is a link is replaced where the link leads, and keeps its permissions and, where it may, its
    /// owner; one that may not be written is left as it is. A failure is told in one line on standard error,
    /// with the save and the path that failed.
    ///
    /// While it is written, other games that change a save in the same folder wait, and it waits for theirs,
    /// by a lock on a hidden file of their own there. Should another game keep that for longer than a second,
    /// the file is replaced all the same, which is still done whole, and later changes do not wait for that
    /// game again until it lets go. Nothing else that locks or copies the folder holds a change up.
    bool write(std::string_view name, std::string_view content) const;  // NOLINT(modernize-use-nodiscard)
    /// Reads the save as `readSave` does and replaces it with what `rewrite` makes of that, with no other
    /// game's write coming in between. A save that is there but cannot be read is a failure, so that the
    /// game never overwrites what it has not read.
    bool rewrite(std::string_view name, const Rewrite& rewrite) const;  // NOLINT(modernize-use-nodiscard)
    /// Whether `write` could replace the file now with `bytes` bytes, told as a failed write is: a draft that
    /// takes their room on the disk is made, and goes. It waits for no other game.
    [[nodiscard]] bool canWrite(std::string_view name, std::size_t bytes) const;
    void remove(std::string_view name) const;

    /// What a run learns of the folders that its saves are written in.
    struct Seen {
        /// Where the drafts that a crash has left were cleared away: that is done once a run, at the first
        /// change made there.
        std::set<std::filesystem::path> swept;
        /// For each folder, the last wait for its lock that another game outlasted.
        std::map<std::filesystem::path, std::shared_future<bool>> outlasted;
    };

private:
    [[nodiscard]] std::optional<std::string> readRegular(std::string_view name, std::size_t limit) const;

    std::filesystem::path path_;
    mutable Seen seen_;
};

/// A path as the player is shown it: one inside the `home` folder begins with "~" in its place.
std::string shownPath(const std::filesystem::path& path, const std::filesystem::path& home);

}  // namespace zandor
