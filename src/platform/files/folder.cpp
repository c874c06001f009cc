#include "platform/files/folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <random>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zandor {
namespace {

using namespace std::chrono_literals;

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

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

    /// Gives the file the owner and permissions of `model`, each only where it differs. An owner is given
    /// where the game may: some file systems refuse any, and the file is then the game's own.
    void takeOver(const struct stat& model) const {
        struct stat standing {};
        checked(::fstat(descriptor_, &standing));
        if (standing.st_uid != model.st_uid || standing.st_gid != model.st_gid) {
            [[maybe_unused]] const bool given = ::fchown(descriptor_, model.st_uid, model.st_gid) == 0;
        }
        if ((standing.st_mode & 07777) != (model.st_mode & 07777))
            checked(::fchmod(descriptor_, model.st_mode & 07777));
    }

    /// Takes room on the disk for the first `bytes` of the file, as writing them would.
    void reserve(std::size_t bytes) const {
        if (bytes == 0) return;
        const int error = ::posix_fallocate(descriptor_, 0, static_cast<off_t>(bytes));
        if (error != 0) throw std::system_error(error, std::generic_category());
    }

    void sync() const { checked(::fsync(descriptor_)); }

private:
    int descriptor_;
};

/// What the first `largest` bytes of `text` give: the line that the bound cuts through is left out, as the
/// rest is, since a part of it could look whole.
Folder::Beginning beginningOf(std::string text, std::size_t largest) {
    if (text.size() <= largest) return Folder::Beginning{.text = std::move(text)};
    text.erase(text.find_last_of('\n', largest - 1) + 1);
    return Folder::Beginning{.text = std::move(text), .whole = false};
}

/// An open file or folder, or none where it cannot be opened.
struct Descriptor {
    Descriptor(const std::filesystem::path& path, int flags)
        : number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }

    int number;
};

/// How long a change waits for another game that changes a save in the same folder. That takes milliseconds,
/// and a few hundred on a disk that other programs keep busy; going on before it ends loses the change of one
/// of the two.
constexpr std::chrono::milliseconds patience = 1000ms;

/// The file that games lock while they change a save in its folder. It is theirs alone, so no other program
/// that locks or copies the folder ever holds them up.
constexpr std::string_view lockName = ".zandor-lock";

/// The folder's lock file, opened for reading and writing so that it can be locked on a network file system
/// too, and made where it is missing. Anything else found under its name (a link, a pipe, a folder) is
/// neither followed nor waited on: the folder then has no lock.
std::shared_ptr<const Descriptor> lockFileOf(const std::filesystem::path& folder) {
    auto lock =
        std::make_shared<const Descriptor>(folder / lockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    struct stat standing {};
    if (lock->number < 0 || ::fstat(lock->number, &standing) != 0 || !S_ISREG(standing.st_mode))
        return nullptr;
    return lock;
}

/// The right to change a save before every other game that asks for it in the same folder, among all threads
/// and all running games, for as long as it is held or a wait for it lasts. It ends with its process, however
/// that ends. A folder whose lock file cannot be had, or whose file system cannot lock, does without.
///
/// `outlasted` is the last wait for the folder that a holder outlasted. While that goes on, the holder is
/// one that no game writing a few kilobytes would be, and the lock is not waited for again.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds wait,
               std::shared_future<bool>& outlasted)
        : lock_(lockFileOf(folder)) {
        if (!lock_) return;
        if (::flock(lock_->number, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK || wait <= 0ms) return;
        if (outlasted.valid() && outlasted.wait_for(0ms) != std::future_status::ready) return;
        // The kernel wakes a waiter the moment that the lock is let go, so that a game that writes again and
        // again keeps no other out, as it would one that looked now and then. Past the wait the waiter goes
        // on alone, the only one for its folder, and lets go of the lock as soon as it has it.
        std::promise<bool> locking;
        const std::shared_future<bool> locked = locking.get_future().share();
        try {
            std::thread{[lock = lock_, locking = std::move(locking)]() mutable {
                locking.set_value(::flock(lock->number, LOCK_EX) == 0);
            }}.detach();
        } catch (const std::system_error&) {
            return;  // No thread can be had: the change goes on without the lock.
        }
        held_ = locked.wait_for(wait) == std::future_status::ready && locked.get();
        if (!held_) outlasted = locked;
    }

    /// Whether no other game can be at work on a save in the folder.
    [[nodiscard]] bool held() const { return held_; }

    void letGo() {
        if (held_) ::flock(lock_->number, LOCK_UN);
        held_ = false;
    }

private:
    std::shared_ptr<const Descriptor> lock_;
    bool held_ = false;
};

/// Makes what was renamed in the folder outlast a power cut.
void syncFolder(const std::filesystem::path& folder) {
    const Descriptor descriptor{folder, O_RDONLY | O_DIRECTORY};
    if (descriptor.number >= 0) ::fsync(descriptor.number);
}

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

/// A draft is named after its save, hidden, and marked as this game's: ".Levels.txt.zandor-draft-k3Zq9A"
/// for "Levels.txt". No other program's files are ever taken for one.
constexpr std::string_view draftMark = ".zandor-draft-";
constexpr std::string_view draftLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t draftLetterCount = 6;
/// Names already taken are passed over, up to this many.
constexpr int draftNamesTried = 100;

bool isDraft(std::string_view name) {
    if (!name.starts_with('.') || name.size() < draftLetterCount) return false;
    const std::string_view letters = name.substr(name.size() - draftLetterCount);
    name.remove_suffix(draftLetterCount);
    return name.size() > 1 + draftMark.size() && name.ends_with(draftMark) &&
           letters.find_first_not_of(draftLetters) == std::string_view::npos;
}

/// Clears away the drafts that a crash has left in `folder`. Only plain files are ours: a link or a folder
/// is left as it is.
void removeDrafts(const std::filesystem::path& folder) {
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator{folder, unreadable}) {
        std::error_code ignored;
        if (isDraft(entry.path().filename().native()) && entry.is_regular_file(ignored) &&
            !entry.is_symlink(ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

/// What the save is now: none for a save yet to be made.
std::optional<struct stat> standingOf(const std::filesystem::path& save) {
    struct stat standing {};
    if (::lstat(save.c_str(), &standing) != 0) {
        if (errno == ENOENT) return std::nullopt;
        fail(save, errno);
    }
    if (S_ISDIR(standing.st_mode)) fail(save, EISDIR);
    if (!S_ISREG(standing.st_mode)) fail(save, EINVAL);
    // The player may have taken the right to write it away, and the game keeps to that.
    if (::faccessat(AT_FDCWD, save.c_str(), W_OK, AT_EACCESS) != 0) fail(save, errno);
    return standing;
}

/// A new file beside the save that it is to replace. It goes with this object unless it has replaced the
/// save. Each is made afresh, never through a link, so that nothing planted under its name is written, and
/// it is the save's own before it holds a byte of it.
class Draft {
public:
    Draft(const std::filesystem::path& target, const std::optional<struct stat>& standing) : target_(target) {
        std::random_device random;
        std::uniform_int_distribution<std::size_t> letter{0, draftLetters.size() - 1};
        for (int tries = 0; !file_; ++tries) {
            path_ = target.parent_path() / ("." + target.filename().string());
            path_ += draftMark;
            for (std::size_t i = 0; i < draftLetterCount; ++i) path_ += draftLetters[letter(random)];
            try {
                file_.emplace(path_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            } catch (const std::system_error& error) {
                if (error.code() != std::errc::file_exists || tries == draftNamesTried) {
                    fail(target.parent_path(), error.code().value());
                }
            }
        }
        try {
            if (standing) file_->takeOver(*standing);
        } catch (const std::system_error& error) {
            remove();
            fail(path_, error.code().value());
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (!replaced_) remove();
    }

    /// Takes the room on the disk that `bytes` of the save would.
    void reserve(std::size_t bytes) const {
        try {
            file_->reserve(bytes);
        } catch (const std::system_error& error) {
            fail(path_, error.code().value());
        }
    }

    /// Puts the content in place of the save's, at once and whole.
    void replace(std::string_view content) {
        try {
            file_->writeAll(content);
            file_->sync();
        } catch (const std::system_error& error) {
            fail(path_, error.code().value());
        }
        std::filesystem::rename(path_, target_);
        replaced_ = true;
    }

private:
    void remove() const {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    std::filesystem::path target_;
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

/// One change of a save, found through any links, with its folder held against other games for as long as
/// the change lasts.
class Change {
public:
    Change(const std::filesystem::path& save, std::chrono::milliseconds wait, Folder::Seen& seen)
        : target_(targetOf(save)),
          lock_(target_.parent_path(), wait, seen.outlasted[target_.parent_path()]),
          standing_(standingOf(target_)) {
        if (lock_.held() && seen.swept.insert(target_.parent_path()).second)
            removeDrafts(target_.parent_path());
    }

    /// What the save holds now, as much of it as a save is read; none when it is missing.
    [[nodiscard]] std::optional<Folder::Beginning> read() const {
        if (!standing_) return std::nullopt;
        try {
            const File file{target_, O_RDONLY | O_NONBLOCK};
            if (!file.isRegular()) fail(target_, EINVAL);
            return beginningOf(file.readUpTo(largestSave + 1), largestSave);
        } catch (const std::system_error& error) {
            fail(target_, error.code().value());
        }
    }

    void replace(std::string_view content) {
        Draft{target_, standing_}.replace(content);
        // The others see the rename at once, so none of them waits for the disk.
        lock_.letGo();
        syncFolder(target_.parent_path());
    }

    /// Makes a draft with room for `bytes`, and leaves the save as it is.
    void tryDraft(std::size_t bytes) const { Draft{target_, standing_}.reserve(bytes); }

private:
    std::filesystem::path target_;
    FolderLock lock_;
    std::optional<struct stat> standing_;
};

/// Makes a change of the save `name` in `folder`, or tells why it cannot be made.
bool change(const std::filesystem::path& folder, std::string_view name, std::chrono::milliseconds wait,
            Folder::Seen& seen, const std::function<void(Change&)>& make) {
    const std::filesystem::path save = folder / name;
    try {
        makeFolder(folder);
        Change change{save, wait, seen};
        make(change);
    } catch (const std::filesystem::filesystem_error& error) {
        std::cerr << "zandor: cannot write " << save.string();
        if (error.path1() != save) std::cerr << ": " << error.path1().string();
        std::cerr << ": " << error.code().message() << '\n';
        return false;
    }
    return true;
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
    return beginningOf(std::move(*text), largest);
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
    return change(path_, name, patience, seen_, [content](Change& change) { change.replace(content); });
}

bool Folder::rewrite(std::string_view name, const Rewrite& rewrite) const {
    return change(path_, name, patience, seen_, [&rewrite](Change& change) {
        if (const std::optional<std::string> content = rewrite(change.read())) change.replace(*content);
    });
}

bool Folder::canWrite(std::string_view name, std::size_t bytes) const {
    return change(path_, name, 0ms, seen_, [bytes](const Change& change) { change.tryDraft(bytes); });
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
