#pragma once

#include <optional>
#include <string>

#include "drive/bot/bot.h"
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
    Album album_;
    std::optional<Bot> bot_;
};

}  // namespace zandor
