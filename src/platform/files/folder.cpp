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

    /// Gives the file the owner and permissions of `model`. An owner that the game may not give is left.
    void takeOver(const struct stat& model) const {
        if (::fchown(descriptor_, model.st_uid, model.st_gid) != 0 && errno != EPERM) {
            throw std::system_error(errno, std::generic_category());
        }
        checked(::fchmod(descriptor_, model.st_mode & 07777));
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

/// An open folder.
struct Descriptor {
    explicit Descriptor(const std::filesystem::path& folder)
        : number(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(number); }

    int number;
};

/// How long a write waits for others that keep the folder. One that keeps it to itself is a writer, as
/// another game is while it writes: that takes milliseconds, and a few hundred on a disk that other programs
/// keep busy, and going on before it ends loses the change of one of the two. One that only keeps the folder
/// from change, as a program that copies it does, may keep it for minutes, and is waited for too briefly for
/// the player to notice.
struct Patience {
    std::chrono::milliseconds withReaders{};
    std::chrono::milliseconds withWriter{};
};

constexpr Patience patience{.withReaders = 100ms, .withWriter = 1000ms};

/// Whether the folder is kept only by others that keep it from change, none of which writes there. One that
/// was let go a moment ago is not: the waiter is about to have it.
bool keptOnlyFromChange(const std::filesystem::path& folder) {
    const Descriptor probe{folder};
    return ::flock(probe.number, LOCK_SH | LOCK_NB) == 0 && ::flock(probe.number, LOCK_EX | LOCK_NB) != 0 &&
           errno == EWOULDBLOCK;
}

/// The right to write in a folder before every other game that asks for it, among all threads and all
/// running games, for as long as it is held or a wait for it lasts. It ends with its process, however that
/// ends. Some file systems cannot lock a folder, and do without.
///
/// `outlasted` is the wait that another program last outlasted in this folder: as long as that is still on,
/// the folder is kept by one that no game is, and it is waited for only as briefly as a reader.
class FolderLock {
public:
    FolderLock(const std::filesystem::path& path, Patience patience, std::shared_future<bool>& outlasted)
        : folder_(std::make_shared<Descriptor>(path)) {
        if (::flock(folder_->number, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK || patience.withReaders <= 0ms) return;
        // The kernel wakes a waiter the moment that the lock is let go, so that a game that writes again and
        // again keeps no other out, as it would one that looked now and then. Past the patience the waiter
        // goes on alone, and lets go of the lock as soon as it has it.
        std::promise<bool> locking;
        const std::shared_future<bool> locked = locking.get_future().share();
        std::thread{[folder = folder_, locking = std::move(locking)]() mutable {
            locking.set_value(::flock(folder->number, LOCK_EX) == 0);
        }}.detach();
        const auto lockedWithin = [&locked](std::chrono::milliseconds wait) {
            return locked.wait_for(wait) == std::future_status::ready;
        };
        const bool keptStill = outlasted.valid() && outlasted.wait_for(0ms) != std::future_status::ready;
        held_ = (lockedWithin(patience.withReaders) ||
                 (!keptStill && !keptOnlyFromChange(path) &&
                  lockedWithin(patience.withWriter - patience.withReaders))) &&
                locked.get();
        if (!held_) outlasted = locked;
    }

    /// Whether no other writer can be at work in the folder.
    [[nodiscard]] bool held() const { return held_; }

    /// Lets the others in, and makes what was renamed in the folder outlast a power cut. They see the rename
    /// at once, so none of them waits for the disk.
    void letGoAndSync() {
        if (held_) ::flock(folder_->number, LOCK_UN);
        held_ = false;
        ::fsync(folder_->number);
    }

private:
    std::shared_ptr<const Descriptor> folder_;
    bool held_ = false;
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
    Change(const std::filesystem::path& save, Patience patience, Folder::Seen& seen)
        : target_(targetOf(save)),
          lock_(target_.parent_path(), patience, seen.outlasted[target_.parent_path()]),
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
        lock_.letGoAndSync();
    }

    /// Makes a draft, and leaves the save as it is.
    void tryDraft() const { const Draft draft{target_, standing_}; }

private:
    std::filesystem::path target_;
    FolderLock lock_;
    std::optional<struct stat> standing_;
};

/// Makes a change of the save `name` in `folder`, or tells why it cannot be made.
bool change(const std::filesystem::path& folder, std::string_view name, Patience patience, Folder::Seen& seen,
            const std::function<void(Change&)>& make) {
    const std::filesystem::path save = folder / name;
    try {
        makeFolder(folder);
        Change change{save, patience, seen};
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

bool Folder::canWrite(std::string_view name) const {
    return change(path_, name, Patience{}, seen_, [](const Change& change) { change.tryDraft(); });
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
