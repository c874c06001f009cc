#pragma once

#include <string>

#include "drive/headless_game.h"

namespace zandor {

/// Plays a headless game by one-line commands; docs/driver.md lists them.
class Driver {
public:
    explicit Driver(const HeadlessGame::Options& options) : game_(options) {}

    /// Gives one line of JSON: the time and the events since the last answer, or an error.
    std::string answer(const std::string& command);

private:
    HeadlessGame game_;
};

}  // namespace zandor
