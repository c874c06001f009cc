/*
 * Performs a blocking GET with libcurl that a stop token can break off. `httpGet` checks the
 * address, prepares the request and lets `perform` drive it through the multi interface, while
 * `append` gathers the answer in a `Body` on the caller's stack. The status is read and the
 * content handed over only after a complete transfer.
 */
#include "platform/web/http.h"

#include <curl/curl.h>

#include "platform/owned.h"
#include "platform/web/web_link.h"

namespace zandor {
namespace {

constexpr long mostRedirects = 5;

struct Body {
    std::string content;
    std::size_t limit;
};

/// Taking less than is offered ends the transfer.
std::size_t append(char* data, std::size_t /*one*/, std::size_t size, void* target) {
    Body& body = *static_cast<Body*>(target);
    // With a limit of 10 and 8 bytes held, an offer of 2 is taken and one of 3 refused.
    if (body.content.size() + size > body.limit) return 0;
    body.content.append(data, size);
    return size;
}

void setUp(CURL* request, const std::string& url, std::chrono::milliseconds time, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");  // Binds redirects as well.
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(time.count()));
    curl_easy_setopt(request, CURLOPT_USERAGENT, "Zandor");
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name server.
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Like `curl_easy_perform`, which however cannot be interrupted.
bool perform(CURL* request, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> transfers{curl_multi_init()};
    if (curl_multi_add_handle(transfers.get(), request) != CURLM_OK) return false;
    // Declared after `transfers`, so it goes first: its destructor unregisters the callback, or
    // waits for one under way, before the handle that it wakes is cleaned up.
    const std::stop_callback wake{stop, [&] { curl_multi_wakeup(transfers.get()); }};

    int running = 0;
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        // Sleeps until there is traffic or a wakeup, or a second has gone by.
        curl_multi_poll(transfers.get(), nullptr, 0, 1000, nullptr);
    }
    int unread = 0;
    // Null if the loop ended before the transfer did.
    const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &unread);
    const bool complete = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(transfers.get(), request);
    return complete;
}

}  // namespace

std::optional<std::string> httpGet(const std::string& url, DownloadLimits limits,
                                   const std::stop_token& stop) {
    if (!isWebLink(url)) return std::nullopt;
    // Declared before the request, which keeps a pointer to it, and so outlives it.
    Body body{.limit = limits.bytes};
    const Owned<CURL, curl_easy_cleanup> request{curl_easy_init()};
    if (!request) return std::nullopt;
    setUp(request.get(), url, limits.time, body);
    if (!perform(request.get(), stop)) return std::nullopt;

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return std::nullopt;
    return std::move(body.content);
}

}  // namespace zandor
