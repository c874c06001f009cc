/*
 * Runs each download on a thread of its own while the bookkeeping stays with the caller.
 * `download` starts a thread that fetches and then writes the file, and the outcome waits in a
 * future until `deliver` collects it. Nothing guards the list, so the public calls belong on one
 * thread.
 */
#include "platform/web/downloader.h"

#include <future>
#include <thread>

#include "platform/files/folder.h"
#include "platform/web/http.h"

namespace zandor {

struct Downloader::Download {
    // The start has already passed, so this asks without waiting.
    [[nodiscard]] bool ended() const { return succeeded.wait_until(start) == std::future_status::ready; }

    Completion completion;
    std::future<bool> succeeded;
    std::jthread thread;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Downloader::Downloader(DownloadLimits limits) : limits_(limits) {}
Downloader::~Downloader() = default;

void Downloader::download(const std::string& url, const Folder& folder, const std::string& name,
                          Completion completion) {
    std::packaged_task<bool(std::stop_token)> fetch{
        [url, folder, name, limits = limits_](const std::stop_token& stop) {
            const std::optional<std::string> content = httpGet(url, limits, stop);
            return content && folder.write(name, *content);
        }};
    // Braces evaluate from left to right, so the future is taken before the task moves into the
    // thread.
    downloads_.push_back(std::make_unique<Download>(
        Download{std::move(completion), fetch.get_future(), std::jthread{std::move(fetch)}}));
}

void Downloader::deliver() {
    // The ended leave the list before any completion runs, because a completion may start another
    // download, which then waits for the next call.
    std::vector<std::unique_ptr<Download>> ended;
    for (std::unique_ptr<Download>& download : downloads_) {
        if (download->ended()) ended.push_back(std::move(download));
    }
    std::erase(downloads_, nullptr);
    for (const std::unique_ptr<Download>& download : ended) download->completion(download->succeeded.get());
}

void Downloader::wait(std::chrono::milliseconds patience) const {
    // Counted from each start, not added up: two downloads begun together hold the caller for one
    // `patience` at most.
    for (const auto& download : downloads_) download->succeeded.wait_until(download->start + patience);
}

}  // namespace zandor
