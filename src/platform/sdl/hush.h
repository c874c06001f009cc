#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace zandor {

/// Silences standard error while it lasts. As SDL tries one driver after another, the system's libraries
/// complain by the page of devices that the player never had.
class Hush {
public:
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }

    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    ~Hush() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_ = ::dup(STDERR_FILENO);
};

}  // namespace zandor
