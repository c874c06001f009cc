#pragma once

#include <optional>
#include <string>

#include "core/game/sound_table.h"
#include "platform/audio/speaker.h"
#include "platform/scenes/scene.h"
#include "platform/time/timeline.h"

namespace zandor {

class Game;

/// A tall picture that scrolls by to music and then leads on by itself. The screen stays awake meanwhile.
class Story : public Scene {
public:
    ~Story() override;

protected:
    explicit Story(Game& game);

    /// Story music obeys the music switch alone.
    std::optional<Channel> playMusic(Sound sound);
    /// From now on the channel pauses while the application is suspended.
    void pauseWithApplication(std::optional<Channel> channel);
    void leaveAfter(Duration time, const std::string& nextScene);

    Timeline timeline;

private:
    Game& game_;
};

/// Told before level 1, each time that it is chosen.
class BeginStory : public Story {
public:
    BeginStory(Game& game, Node& view);
};

/// Told after the last boss.
class EndStory : public Story {
public:
    EndStory(Game& game, Node& view);
};

}  // namespace zandor
