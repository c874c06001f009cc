#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/download_limits.h"

namespace zandor {

class Folder;

/// Fetches files from the web, each on a thread of its own. Destroying it gives up what is under way,
/// at once and without a word.
class Downloader {
public:
    using Completion = std::function<void(bool succeeded)>;

    explicit Downloader(DownloadLimits limits = {});
    ~Downloader();

    /// Only a complete answer with a 2xx status is written. `completion` is called from a later `deliver`.
    void download(const std::string& url, const Folder& folder, const std::string& name,
                  Completion completion);

    /// Calls the completions of the downloads that have ended, on the caller's thread.
    void deliver();

    /// Blocks until every download has ended or has had `patience` of real time since its start. For a
    /// host that steps far faster than the network answers.
    void wait(std::chrono::milliseconds patience) const;

private:
    struct Download;

    DownloadLimits limits_;
    std::vector<std::unique_ptr<Download>> downloads_;
};

}  // namespace zandor
