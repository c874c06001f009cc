#include "platform/files/folder.h"

#include <array>
#include <cerrno>
#include <iostream>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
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

    [[nodiscard]] std::string readAll() const {
        std::string content;
        std::array<char, 4096> buffer{};
        while (const auto count = checked(::read(descriptor_, buffer.data(), buffer.size()))) {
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
    try {
        return File{pathOf(name), O_RDONLY}.readAll();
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
