#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zandor {

/// A real HTTP server on a free port of the loopback address. It answers 404 to what it was not told of.
class WebServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Where a 3xx status leads.
        std::string location;
        /// The connection breaks after the body, though more was promised.
        bool cutShort = false;
        /// Nothing is sent for as long as the server lasts.
        bool hangs = false;
    };

    WebServer();
    ~WebServer();

    void serve(const std::string& path, Answer answer);

    /// With the port, as in "127.0.0.1:40000".
    [[nodiscard]] std::string host() const;
    [[nodiscard]] std::string url(const std::string& path) const { return "http://" + host() + path; }
    /// The paths asked for so far.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace zandor
