/*
 * Makes a uniquely named folder on disk and deletes it with its owner.
 */
#include "platform/files/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace zandor {

TemporaryFolder::TemporaryFolder() {
    const std::filesystem::path parent = absolute(std::filesystem::temp_directory_path());
    std::string name = parent / "zandor-XXXXXX";
    // mkdtemp overwrites the six X's in place, so name holds the real path only after it succeeds.
    if (!::mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a folder in " + parent.string());
    }
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zandor
