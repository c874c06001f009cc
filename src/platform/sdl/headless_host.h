#pragma once

#include <filesystem>
#include <memory>

#include "platform/device.h"
#include "platform/display/draw_list.h"
#include "platform/host.h"
#include "platform/sdl/drawing/picture_files.h"
#include "platform/signal.h"

namespace zandor {

/// A host without a window or a sound device. It draws only when asked, into memory, with the same
/// renderer as the window.
class HeadlessHost : public Host {
public:
    HeadlessHost(std::filesystem::path assets, Device device);
    ~HeadlessHost() override;

    /// Of the device's size in pixels.
    Bitmap screenshot(const DrawList& list);
    void saveScreenshot(const DrawList& list, const std::filesystem::path& file);

    std::unique_ptr<Speaker> makeSpeaker(Clock& clock) override;
    std::optional<Size> pictureSize(const std::string& file) override { return pictures_.size(file); }
    Size textSize(const std::string& text, const TextStyle& style) override;
    [[nodiscard]] std::size_t textureMemory() const override;
    void openInBrowser(const std::string& url) override { linkOpened(url); }
    void keepScreenAwake(bool /*awake*/) override {}
    void quit() override { quitRequested(); }

    Signal<const std::string&> linkOpened;
    Signal<> quitRequested;

private:
    struct Canvas;

    Canvas& canvas();

    std::filesystem::path assets_;
    Device device_;
    PictureFiles pictures_;
    std::unique_ptr<Canvas> canvas_;  ///< Made on first use.
};

}  // namespace zandor
