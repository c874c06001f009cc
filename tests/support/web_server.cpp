/*
 * Answers HTTP requests from a thread of its own with what the test has put in a map, and keeps a
 * list of the paths asked for. The test and the handlers both use the map and the list, so a mutex
 * guards them.
 */
#include "support/web_server.h"

#include <latch>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace zandor {

struct WebServer::State {
    // Gives a copy, so that the lock is free again before respond sends or hangs; a hanging
    // request would otherwise block serve and requests. Unknown paths are listed too.
    Answer answerTo(const std::string& path) {
        const std::scoped_lock lock{mutex};
        requests.push_back(path);
        return answers.contains(path) ? answers[path] : Answer{.body = "Not found", .status = 404};
    }

    void respond(const httplib::Request& request, httplib::Response& response) {
        const Answer answer = answerTo(request.path);
        if (answer.hangs) closing.wait();
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (!answer.cutShort) return response.set_content(answer.body, "application/octet-stream");

        // Promises one byte more than there is: for a body of 5 bytes the client is told 6, gets
        // 5, and then the false return breaks the connection.
        response.set_content_provider(
            answer.body.size() + 1, "application/octet-stream",
            [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                return false;
            });
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
    // Opens once, in the destructor, and then stays open, so later requests do not hang either.
    std::latch closing{1};
    httplib::Server server;
    int port = 0;
    std::jthread thread;
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*",
                     [&state](const auto& request, auto& response) { state.respond(request, response); });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("cannot listen on the loopback address");
    state.thread = std::jthread{[&state] { state.server.listen_after_bind(); }};
    while (!state.server.is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

WebServer::~WebServer() {
    // Must come before the join: the listening thread does not end while a handler still waits on
    // the latch.
    state_->closing.count_down();
    state_->server.stop();
    state_->thread.join();
}

void WebServer::serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock{state_->mutex};
    state_->answers[path] = std::move(answer);
}

std::string WebServer::host() const {
    return "127.0.0.1:" + std::to_string(state_->port);
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock{state_->mutex};
    return state_->requests;
}

}  // namespace zandor
