#include "platform/files/folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iostream>
#include <limits>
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
        : descriptor_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        ::flock(descriptor_, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(descriptor_); }

    /// Makes a rename outlast a power cut.
    void sync() const { ::fsync(descriptor_); }

private:
    int descriptor_;
};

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
    // Always the same draft, so that the next write clears away one that a crash has left.
    const std::string draft = std::string{name} + ".tmp";
    std::error_code noFolder;
    std::filesystem::create_directories(path_, noFolder);
    const FolderLock lock{path_};
    try {
        if (noFolder) throw std::system_error(noFolder);
        const File file{pathOf(draft), O_WRONLY | O_CREAT | O_TRUNC};
        file.writeAll(content);
        file.sync();
        std::filesystem::rename(pathOf(draft), pathOf(name));
    } catch (const std::system_error& error) {
        remove(draft);
        std::cerr << "zandor: cannot write " << pathOf(name).string() << ": " << error.code().message()
                  << '\n';
        return false;
    }
    lock.sync();
    return true;
}

void Folder::remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(pathOf(name), ignored);
}

}  // namespace zandor
