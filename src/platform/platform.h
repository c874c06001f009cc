#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/audio/audio.h"
#include "platform/device.h"
#include "platform/display/draw_list.h"
#include "platform/files/folder.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/scenes/alerts.h"
#include "platform/scenes/director.h"
#include "platform/social/social_client.h"
#include "platform/time/clock.h"
#include "platform/web/downloader.h"

namespace zandor {

struct PlatformSetup {
    Device device;
    std::filesystem::path assets;
    std::filesystem::path documents;
    std::filesystem::path temporary;
    /// The player's home folder, from which folders are shown to them; empty when there is none.
    std::filesystem::path home;
    std::uint64_t seed = 1;
};

/// The services that a game runs on, and the door through which its host feeds it time and input.
/// Every callback runs from inside one of the four feeding calls, one at a time.
class Platform {
    Node stage_;  // First, because the services below build into it.

public:
    Platform(const PlatformSetup& setup, Host& program);

    void step();
    void touch(const Touch& touch);
    /// True when the key was consumed.
    bool key(Key key);
    void applicationEvent(ApplicationEvent event);

    /// Finishes what a call from outside has begun: timers of no delay, scene changes, removals.
    void settle();

    [[nodiscard]] DrawList draw() const;

    /// Only an http or https address can be opened.
    [[nodiscard]] static bool canOpenLink(const std::string& url);
    /// Does nothing with a link that cannot be opened.
    void openLink(const std::string& url);

    Host& host;
    const Device device;
    const Folder assets;
    const Folder documents;
    const Folder temporary;
    const std::filesystem::path home;
    Clock clock;
    Random random;
    Audio audio;
    Downloader downloader;
    TouchRouter touches;
    Director director;
    SocialClient social;
    /// Lies above every scene and below the alerts, for the whole run.
    Node& overlay;
    Alerts alerts;

    /// Returns whether it consumed the key.
    std::function<bool(Key)> onKeyEvent;
    std::function<void(ApplicationEvent)> onSystemEvent;
};

}  // namespace zandor
