#pragma once

#include <string>

namespace zandor {

/// What the settings file says about the world outside. An empty address is never asked for or opened.
struct Settings {
    /// The host of the links server, with its port if it has one.
    std::string linksServer;
    std::string socialNetworkLink;
    std::string microBloggingLink;
    std::string videoLink;

    /// For the social gaming service; never logged or shown.
    std::string productKey;
    std::string productSecret;
};

}  // namespace zandor
