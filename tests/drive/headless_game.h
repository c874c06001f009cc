#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/game.h"
#include "drive/events.h"
#include "levels/level.h"
#include "platform/files/temporary_folder.h"
#include "platform/sdl/headless_host.h"

namespace zandor {

/// A picture or a text on the screen.
struct DrawnObject {
    std::string image;
    std::string text;
    Placement placement;
};

/// An invisible box that takes touches, laid over a button drawn in a larger picture.
struct TouchArea {
    Placement placement;
    bool round = false;
};

/// The real game with its real assets, but no window or sound device, and a clock that moves only when
/// told to. It starts as the game always does, in the loading scene.
class HeadlessGame {
    // First, because the game's files lie in it.
    TemporaryFolder scratch_;

public:
    struct Options {
        /// Without one, a fresh folder that goes with the game.
        std::optional<std::filesystem::path> documents;
        /// The player's, from which folders are shown; without one they are shown whole.
        std::filesystem::path home;
        std::uint64_t seed = 1;
        Device device;
        /// Without them, the shipped ones.
        std::optional<Settings> settings;
    };

    HeadlessGame() : HeadlessGame(Options{}) {}
    explicit HeadlessGame(const Options& options);

    // What a player does.

    void wait(Duration time);
    /// Waits until `done`, but no longer than `limit`; tells whether it came to that.
    bool waitUntil(const std::function<bool()>& done, Duration limit);
    void touch(TouchPhase phase, Point at) { platform.touch({phase, at}); }
    void tap(Point at);
    /// Taps the icon of a tool that is on the toolbar.
    void choose(Tool tool);
    /// Chooses a tool and taps the field with it.
    void use(Tool tool, Point at);
    void back() { platform.key(Key::back); }

    // Short cuts.

    void openScene(const std::string& name);
    /// Story level `number` at once, as from the shop's go button.
    Level& openLevel(int number, Basket basket = {});
    /// The stage of that level, on which nothing happens by itself.
    Level& openEmptyLevel(Basket basket = {}, int number = 1);
    /// Leaves the level for an empty one, and gives what still happens in the next `time`.
    std::vector<Event> leaveAndListen(Duration time);
    /// One bug on its way straight down, in the level that is open.
    Handle<Bug> spawn(const BugKind& kind, Point at, Duration speed = slow);

    // What has come of it.

    [[nodiscard]] const std::string& scene() const { return platform.director.sceneName(); }
    /// Null outside the levels and modes.
    [[nodiscard]] Level* level() const { return dynamic_cast<Level*>(platform.director.scene()); }
    /// False behind a dialog too.
    [[nodiscard]] bool levelIsRunning() const { return level() && level()->field.gameIsActive(); }

    /// Bottom to top.
    std::vector<DrawnObject> screen();
    /// Those with this file name or this text.
    std::vector<DrawnObject> drawn(const std::string& imageOrText);
    bool shows(const std::string& imageOrText) { return !drawn(imageOrText).empty(); }
    /// Those that a touch can reach, so that they can be laid over a screenshot.
    [[nodiscard]] std::vector<TouchArea> touchAreas() const;
    void shot(const std::filesystem::path& file) { host.saveScreenshot(platform.draw(), file); }

    template <class What>
    [[nodiscard]] std::vector<What> all() const {
        std::vector<What> found;
        for (const Event& event : events) {
            if (const auto* what = std::get_if<What>(&event.what)) found.push_back(*what);
        }
        return found;
    }

    [[nodiscard]] int timesPlayed(Sound sound) const;

    /// Since the start, or since whoever last cleared them.
    std::vector<Event> events;
    /// After each step of `wait`.
    Signal<> stepped;

    HeadlessHost host;
    Platform platform;
    Game game;

private:
    void listen();
    void listenTo(Level& level);
    void skipMenus();
    void collect(const DrawList& list, Point offset, double alpha, std::vector<DrawnObject>& objects);

    template <class What>
    void record(What what) {
        events.push_back({platform.clock.now(), std::move(what)});
    }

    /// What has been waited for and is less than a step.
    Duration owed_{};
};

}  // namespace zandor
