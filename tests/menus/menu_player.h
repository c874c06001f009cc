#pragma once

#include <gtest/gtest.h>

#include "drive/headless_game.h"

namespace zandor {

namespace button {
// The main menu's.
inline constexpr Point story{90, 130};
inline constexpr Point endless{90, 192};
inline constexpr Point child{90, 255};
inline constexpr Point music{110, 317};
inline constexpr Point effects{150, 317};
inline constexpr Point exit{120, 380};
inline constexpr Point update{140, 417};
inline constexpr Point dashboard{255, 417};

// A level's, and those of its dialogs.
inline constexpr Point pause{298, 16};
inline constexpr Point pauseMenu{50, 421};
inline constexpr Point pauseRetry{96, 421};
inline constexpr Point menu{79, 278};
inline constexpr Point retry{119, 278};
inline constexpr Point next{158, 278};
}  // namespace button

/// Finds the way through the menus by touch alone.
class MenuPlayer : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    /// From the start of the run until the buttons have slid in. Whatever else happens at the start, the
    /// menu must open at three seconds.
    void waitForMainMenu() {
        const bool fromTheStart = platform.clock.now() == Duration{};
        wait(4.25s);
        if (!fromTheStart) return;
        const auto menu = std::ranges::find_if(events, [](const Event& event) {
            const auto* built = std::get_if<SceneBuilt>(&event.what);
            return built && built->name == "index";
        });
        ASSERT_NE(menu, events.end());
        EXPECT_EQ(menu->time, 3s);
    }

    /// Taps, and waits for whatever scene that opens to come to rest.
    void press(Point at) {
        tap(at);
        wait(0.6s);
    }

    /// Rightwards, or leftwards for a negative `way`.
    void swipe(double way) {
        touch(TouchPhase::began, contentCentre);
        touch(TouchPhase::moved, contentCentre + Point{way, 0});
        touch(TouchPhase::ended, contentCentre + Point{way, 0});
        wait(0.4s);
    }

    /// From the start of the run.
    void openStageMap(int stage) {
        waitForMainMenu();
        press(button::story);
        for (int slide = 1; slide < stage; ++slide) swipe(-60);
        press(contentCentre);
    }

    [[nodiscard]] std::vector<std::string> scenesSeen() const { return fieldOfAll(&SceneBuilt::name); }
    [[nodiscard]] std::vector<std::string> linksOpened() const { return fieldOfAll(&LinkOpened::url); }

    Point centreOf(const std::string& imageOrText) { return drawn(imageOrText).at(0).placement.centre; }

private:
    template <class What>
    [[nodiscard]] std::vector<std::string> fieldOfAll(std::string What::*field) const {
        std::vector<std::string> values;
        for (const What& event : all<What>()) values.push_back(event.*field);
        return values;
    }
};

}  // namespace zandor
