#include "platform/files/folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iostream>
#include <limits>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandor {
namespace {

/// An open file whose operations throw `std::system_error`.
class File {
public:
    File(const std::filesystem::path& path, int flags)
        : descriptor_(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor_); }

    [[nodiscard]] bool isRegular() const {
        struct stat status {};
        checked(::fstat(descriptor_, &status));
        return S_ISREG(status.st_mode);
    }

    /// Up to `limit` bytes, or to the end when that comes first.
    [[nodiscard]] std::string readUpTo(std::size_t limit) const {
        std::string content;
        std::array<char, 65'536> buffer{};
        while (content.size() < limit) {
            const std::size_t wanted = std::min(buffer.size(), limit - content.size());
            const auto count = checked(::read(descriptor_, buffer.data(), wanted));
            if (count == 0) break;
            content.append(buffer.data(), static_cast<std::size_t>(count));
        }
        return content;
    }

    void writeAll(std::string_view content) const {
        while (!content.empty()) {
            const auto count = checked(::write(descriptor_, content.data(), content.size()));
            content.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    void sync() const { checked(::fsync(descriptor_)); }

private:
    template <class Result>
    static Result checked(Result result) {
        if (result < 0) throw std::system_error(errno, std::generic_category());
        return result;
    }

    int descriptor_;
};

/// The sole right to write in a folder, among all threads and all running games. It ends with its
/// process, however that ends. Some file systems can neither lock nor sync a folder, and do without.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
          held_(::flock(descriptor_, LOCK_EX) == 0) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(descriptor_); }

    /// Whether no other writer can be at work in the folder.
    [[nodiscard]] bool held() const { return held_; }

    /// Makes a rename outlast a power cut.
    void sync() const { ::fsync(descriptor_); }

private:
    int descriptor_;
    bool held_;
};

constexpr int linksFollowedAtMost = 40;

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw std::filesystem::filesystem_error("cannot write", path,
                                            std::error_code(error, std::generic_category()));
}

/// The file that a save's name leads to through any links. It is replaced there, in its own folder, so
/// that the links stay and what they lead to gets the progress.
std::filesystem::path targetOf(const std::filesystem::path& save) {
    std::filesystem::path path = save;
    for (int links = 0; is_symlink(path); ++links) {
        if (links == linksFollowedAtMost) fail(save, ELOOP);
        path = path.parent_path() / read_symlink(path);
    }
    return canonical(path.parent_path()) / path.filename();
}

/// A draft is named after its save and hidden: ".Levels.txt.k3Zq9A" for "Levels.txt".
constexpr std::string_view draftLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t draftMarkLength = 6;
/// Names already taken are passed over, up to this many.
constexpr int draftNamesTried = 100;

std::string draftPrefix(const std::filesystem::path& save) {
    return "." + save.filename().string() + ".";
}

bool isDraftOf(const std::filesystem::path& save, const std::string& name) {
    const std::string prefix = draftPrefix(save);
    return name.size() == prefix.size() + draftMarkLength && name.starts_with(prefix) &&
           name.find_first_not_of(draftLetters, prefix.size()) == std::string::npos;
}

/// Drafts that a crash has left. Only plain files are ours: a link or a folder is left as it is.
void removeDraftsOf(const std::filesystem::path& save) {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{save.parent_path(), unreadable}) {
        std::error_code ignored;
        if (isDraftOf(save, entry.path().filename().string()) && entry.is_regular_file(ignored) &&
            !entry.is_symlink(ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

/// The permissions that the save has, which its new content keeps; none for a save yet to be made.
std::optional<std::filesystem::perms> permissionsOf(const std::filesystem::path& save) {
    const std::filesystem::file_status status = symlink_status(save);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (status.type() == std::filesystem::file_type::directory) fail(save, EISDIR);
    if (status.type() != std::filesystem::file_type::regular) fail(save, EINVAL);
    // The player may have taken the right to write it away, and the game keeps to that.
    if (::faccessat(AT_FDCWD, save.c_str(), W_OK, AT_EACCESS) != 0) fail(save, errno);
    return status.permissions();
}

/// A new file beside the save that it is to replace. It goes with this object unless it has replaced
/// the save. Each is made afresh, never through a link, so that nothing planted under its name is written.
class Draft {
public:
    explicit Draft(const std::filesystem::path& save)
        : target_(targetOf(save)), lock_(target_.parent_path()) {
        if (lock_.held()) removeDraftsOf(target_);
        permissions_ = permissionsOf(target_);
        std::random_device random;
        std::uniform_int_distribution<std::size_t> letter{0, draftLetters.size() - 1};
        for (int tries = 0; !file_; ++tries) {
            path_ = target_.parent_path() / draftPrefix(target_);
            for (std::size_t i = 0; i < draftMarkLength; ++i) path_ += draftLetters[letter(random)];
            try {
                file_.emplace(path_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists || tries == draftNamesTried) {
                    fail(target_.parent_path(), error.code().value());
                }
            }
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        std::error_code ignored;
        if (!replaced_) std::filesystem::remove(path_, ignored);
    }

    /// Puts the content in place of the save's, at once and whole.
    void replace(std::string_view content) {
        try {
            file_->writeAll(content);
            file_->sync();
        } catch (const std::system_error& error) {
            fail(path_, error.code().value());
        }
        if (permissions_) std::filesystem::permissions(path_, *permissions_);
        std::filesystem::rename(path_, target_);
        replaced_ = true;
        lock_.sync();
    }

private:
    std::filesystem::path target_;
    FolderLock lock_;
    std::optional<std::filesystem::perms> permissions_;
    std::filesystem::path path_;
    std::optional<File> file_;
    bool replaced_ = false;
};

/// Makes the folder of the saves unless it is there.
void makeFolder(const std::filesystem::path& path) {
    std::error_code noFolder;
    std::filesystem::create_directories(path, noFolder);
    if (noFolder) fail(path, noFolder.value());
}

}  // namespace

bool Folder::holds(std::string_view name) const {
    std::error_code ignored;
    return std::filesystem::exists(pathOf(name), ignored);
}

std::optional<std::string> Folder::read(std::string_view name) const {
    return readRegular(name, std::numeric_limits<std::size_t>::max());
}

std::optional<Folder::Beginning> Folder::readBeginning(std::string_view name, std::size_t largest) const {
    std::optional<std::string> text = readRegular(name, largest + 1);
    if (!text) return std::nullopt;
    if (text->size() <= largest) return Beginning{.text = std::move(*text)};
    // The line that the bound cuts through is unread, as the rest is: a part of it could look whole.
    text->erase(text->find_last_of('\n', largest - 1) + 1);
    return Beginning{.text = std::move(*text), .whole = false};
}

std::optional<std::string> Folder::readRegular(std::string_view name, std::size_t limit) const {
    // The first look keeps devices unopened; the second, on the file that was opened, catches one swapped
    // in between. Opening without blocking keeps a pipe from waiting for a writer.
    std::error_code noFile;
    if (!std::filesystem::is_regular_file(pathOf(name), noFile)) return std::nullopt;
    try {
        const File file{pathOf(name), O_RDONLY | O_NONBLOCK};
        if (!file.isRegular()) return std::nullopt;
        return file.readUpTo(limit);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool Folder::write(std::string_view name, std::string_view content) const {
    try {
        makeFolder(path_);
        Draft{pathOf(name)}.replace(content);
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "zandor: cannot write " << error.path1().string() << ": " << error.code().message()
                  << '\n';
        return false;
    }
    return true;
}

bool Folder::canWrite(std::string_view name) const {
    try {
        makeFolder(path_);
        const Draft draft{pathOf(name)};
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    return true;
}

void Folder::remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(pathOf(name), ignored);
}

std::string shownPath(const std::filesystem::path& path, const std::filesystem::path& home) {
    // By the names alone, as a shell shows them: a home of "/" would make every path longer.
    const std::filesystem::path base = home.lexically_normal();
    if (!path.is_absolute() || !base.is_absolute() || base.relative_path().empty()) return path.string();
    const std::filesystem::path inside = path.lexically_normal().lexically_relative(base);
    if (inside.empty() || *inside.begin() == "..") return path.string();
    return inside == "." ? "~" : "~/" + inside.string();
}

}  // namespace zandor
