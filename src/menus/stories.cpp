/*
 * Runs the two story scenes on one timeline each, which starts the music, scrolls the picture and
 * finally changes the scene. The base constructor runs first, so the menu music stops before a
 * story starts its own, and the destructor puts the game back into its menu state.
 */
#include "menus/stories.h"

#include "core/game/game.h"
#include "platform/scenes/paper.h"

namespace zandor {

Story::Story(Game& game) : timeline(game.platform.clock), game_(game) {
    game.currentGameStage = GameStage::begin_end_story;
    game.platform.host.keepScreenAwake(true);
    game.sounds.stopSound(MenuMusicChannel);
}

Story::~Story() {
    game_.currentGameStage = GameStage::menu;
    game_.platform.host.keepScreenAwake(false);
    game_.sounds.channelsToBePaused.clear();
}

std::optional<Channel> Story::playMusic(Sound sound) {
    return game_.sounds.MusicEnabled() ? game_.sounds.play(sound) : std::nullopt;
}

// Playing may give no channel, and then there is nothing to pause.
void Story::pauseWithApplication(std::optional<Channel> channel) {
    if (channel) game_.sounds.channelsToBePaused.push_back(*channel);
}

void Story::leaveAfter(Duration time, const std::string& nextScene) {
    timeline.after(time, [this, nextScene] { game_.changeScene(nextScene, SceneEffect::crossfade); });
}

BeginStory::BeginStory(Game& game, Node& view) : Story(game) {
    const double top = game.layout.screenTopOriginPoint;
    Node& picture =
        view.add<Image>(Picture{"begin_story_line.png", {320, 960}}, Point{0, top}, anchor::topLeft);

    // The capture is evaluated here, so the music starts at once and only the registration for
    // pausing waits 0.25 s.
    timeline.after(0.25s, [this, channel = playMusic(Sound::horror)] { pauseWithApplication(channel); });
    timeline.tween(picture, {.y = top - 355, .time = 4.5s, .delay = 3s});
    leaveAfter(10.5s, "tools_dialog");
}

EndStory::EndStory(Game& game, Node& view) : Story(game) {
    const double top = game.layout.screenTopOriginPoint;
    addPaper(view);
    Node& picture = view.add<Image>(Picture{"end_story_line.png", {320, 1778}},
                                    Point{0, top + contentSize.height}, anchor::topLeft);

    // Unlike in the opening story, the music itself starts inside the callback, after the delay.
    timeline.after(0.5s, [this] { pauseWithApplication(playMusic(Sound::endGame)); });
    timeline.tween(picture, {.y = -430, .time = 23s, .delay = 2s});
    // The first scroll ends at 2 + 23 = 25 s, so the picture rests for 3 s before this one.
    timeline.tween(picture, {.y = top - 1250, .time = 6.5s, .delay = 28s});
    timeline.after(29.3s, [this] { pauseWithApplication(playMusic(Sound::horror)); });
    leaveAfter(41.5s, "index");
}

}  // namespace zandor
