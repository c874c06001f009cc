#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/speaker.h"
#include "platform/display/style.h"
#include "platform/geometry.h"

namespace zandor {

class Clock;

/// What the platform asks of the program that it runs in: the window, or a headless driver.
class Host {
public:
    virtual ~Host() = default;

    virtual std::unique_ptr<Speaker> makeSpeaker(Clock& clock) = 0;

    /// A picture's own size in points, by its name or its absolute path. None when the file is not a
    /// picture that can be shown, or is absurdly large.
    virtual std::optional<Size> pictureSize(const std::string& file) = 0;
    /// A text's box in points, as it is drawn now: only the host's typesetter knows where lines break.
    virtual Size textSize(const std::string& text, const TextStyle& style) = 0;
    /// The memory that decoded pictures take, in bytes.
    [[nodiscard]] virtual std::size_t textureMemory() const = 0;

    /// Only ever given an http or https address.
    virtual void openInBrowser(const std::string& url) = 0;
    virtual void keepScreenAwake(bool awake) = 0;
    virtual void quit() = 0;
};

}  // namespace zandor
