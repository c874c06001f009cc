/*
 * Plain records of what a game has done, one type for each sort of happening, joined in a variant
 * so that a single list can keep them in order with their times.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "bugs/release.h"
#include "platform/audio/speaker.h"
#include "platform/social/social_client.h"

namespace zandor {

struct SceneBuilt {
    std::string name;
};

struct SoundPlayed {
    std::string file;
    Channel channel = 0;
};

struct BugGone {
    int id = 0;
    const BugKind* kind = nullptr;
    Point position;
};

// Separate types with the same content, so that the variant tells a kill from an escape.
struct Killed : BugGone {};
struct Escaped : BugGone {};

struct WinCheckStarted {
    Duration delay;
};

struct AlertOpened {
    std::string title;
    std::string text;
};

struct LinkOpened {
    std::string url;
};

struct Quit {};

/// Something that the game has done, and when.
struct Event {
    Duration time;
    std::variant<SceneBuilt, SoundPlayed, Release, Killed, Escaped, WinCheckStarted, AlertOpened, LinkOpened,
                 SocialRequest, Quit>
        what;
};

}  // namespace zandor
