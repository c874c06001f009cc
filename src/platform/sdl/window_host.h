#pragma once

#include <filesystem>
#include <optional>

#include "platform/host.h"
#include "platform/sdl/event_translator.h"
#include "platform/sdl/window.h"

namespace zandor {

class Platform;

/// The host that players meet: a window, the sound device and the main loop.
class WindowHost : public Host {
public:
    WindowHost(const std::filesystem::path& assets, std::optional<Size> windowSize)
        : assets_(assets), pictures_(assets), window_(assets, windowSize) {}

    [[nodiscard]] Size screenPixels() const { return window_.pixels(); }

    /// Feeds `platform` with time and input, and shows it, until the window is closed or the game quits.
    /// As on a phone, the game's clock comes to a stand while it is suspended.
    void run(Platform& platform);

    std::unique_ptr<Speaker> makeSpeaker(Clock& clock) override;
    std::optional<Size> pictureSize(const std::string& file) override { return pictures_.size(file); }
    Size textSize(const std::string& text, const TextStyle& style) override {
        return window_.renderer().textSize(text, style);
    }
    [[nodiscard]] std::size_t textureMemory() const override { return window_.renderer().textureMemory(); }
    void openInBrowser(const std::string& url) override;
    void keepScreenAwake(bool awake) override;
    void quit() override { running_ = false; }

private:
    void handleEvents(Platform& platform, std::chrono::milliseconds longestWait);
    void deliver(Platform& platform, const Input& input);

    std::filesystem::path assets_;
    PictureFiles pictures_;
    Window window_;
    EventTranslator translator_;
    Duration suspendedAt_{};
    bool running_ = true;
};

}  // namespace zandor
