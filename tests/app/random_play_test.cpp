// For a longer run, or another one:
//   ZANDOR_RANDOM_EVENTS=2000000 ZANDOR_RANDOM_SEED=7 build/sanitize/app-tests --gtest_filter='RandomPlay.*'

#include <cstdlib>
#include <set>

#include <gtest/gtest.h>

#include "drive/random_player.h"

namespace zandor {
namespace {

// A variable that is set must begin with a number, or `stoll` throws. An empty one counts as set.
std::int64_t fromEnvironment(const char* name, std::int64_t usual) {
    const char* value = std::getenv(name);
    return value ? std::stoll(value) : usual;
}

HeadlessGame::Options anyDevice(std::uint64_t seed) {
    constexpr std::array<Size, 5> screens{{{640, 960}, {640, 1136}, {360, 900}, {768, 1024}, {960, 540}}};
    constexpr std::array platforms{"Linux", "Android", "Win", "iPhone OS"};
    Random random{seed};
    // Values in braces are worked out in the order written, platform before screen, so a seed
    // keeps giving the same device.
    return {.seed = seed, .device = {random.pick(platforms), random.pick(screens)}};
}

/// What must hold whatever the player does.
class Referee {
public:
    explicit Referee(HeadlessGame& game) : game_(game) {
        // The callback holds `this`, so the referee must live for as long as its game is stepped.
        game.stepped.connect([this] { watchStep(); });
    }

    /// A bug that is stuck or a tank that stands for good would make a level endless.
    void expectTheLevelToEnd() {
        const int number = game_.game.currentLevelNumber;
        if (!isRunning() || number < 0 || isBossLevel(number)) return;
        // With so many lives the level is not simply lost, and has to come to its end within ten
        // minutes of game time.
        game_.level()->field.lives.setLives(10'000);
        EXPECT_TRUE(game_.waitUntil([this] { return !isRunning(); }, 10min)) << game_.scene();
    }

private:
    [[nodiscard]] bool isRunning() const { return game_.level() && game_.level()->field.gameIsActive(); }

    void watchStep() {
        // The list is emptied as it is taken, so no event is counted at two steps.
        for (const Event& event : std::exchange(game_.events, {})) {
            // Ids are compared within one scene only. Events are read in order, so a bug that went
            // before the change of scene is not held against one after it.
            if (std::holds_alternative<SceneBuilt>(event.what)) gone_.clear();
            if (const auto* bug = std::get_if<Killed>(&event.what)) noteGone(*bug);
            if (const auto* bug = std::get_if<Escaped>(&event.what)) noteGone(*bug);
        }
        if (++steps_ % 8 == 0) checkScreen();
    }

    void noteGone(const BugGone& bug) {
        EXPECT_TRUE(gone_.insert(bug.id).second) << bug.kind->name << " went twice in " << game_.scene();
    }

    /// A picture that is missing ends the real game, but only when it is drawn.
    void checkScreen() {
        for (const auto& item : game_.platform.draw().items) {
            const auto* picture = std::get_if<PictureItem>(&item);
            if (!picture) continue;
            const auto& [centre, size, rotation, alpha] = picture->placement;
            // One sum tests all the numbers at once, since an infinity or a NaN among them leaves
            // it not finite; even two opposite infinities add up to NaN.
            if (!std::isfinite(centre.x + centre.y + size.width + size.height + rotation.value + alpha)) {
                FAIL() << picture->file << " is nowhere in " << game_.scene();
            }
            // The insertion comes first, so a name is looked up only the first time this referee
            // meets it.
            if (seen_.insert(picture->file).second && !game_.host.pictureSize(picture->file)) {
                FAIL() << "there is no picture named '" << picture->file << "', in " << game_.scene();
            }
        }
    }

    HeadlessGame& game_;
    int steps_ = 0;
    std::set<int> gone_;
    std::set<std::string> seen_;
};

// Plays one game after another, each with the next seed, until the events are spent or a check
// fails. The count is looked at between games, so the last one may go over it.
TEST(RandomPlay, BreaksNothing) {
    constexpr int visitsPerGame = 10;
    auto seed = static_cast<std::uint64_t>(fromEnvironment("ZANDOR_RANDOM_SEED", 1));

    for (auto left = fromEnvironment("ZANDOR_RANDOM_EVENTS", 40'000); left > 0 && !HasFailure(); ++seed) {
        std::cout << "ZANDOR_RANDOM_SEED=" << seed << std::endl;  // A crash leaves no time to tell.
        HeadlessGame game{anyDevice(seed)};
        Referee referee{game};
        // The bits are flipped so that the player does not draw the same random numbers as the
        // game and the choice of device, which start from the seed itself.
        RandomPlayer player{game, ~seed};
        for (int visit = 0; visit < visitsPerGame && !HasFailure(); ++visit) {
            player.visit();
            // True for visits 1, 5 and 9 of 0 to 9; the others leave the level as the player left
            // it.
            if (visit % 4 == 1) referee.expectTheLevelToEnd();
        }
        left -= player.eventsSent();
    }
}

}  // namespace
}  // namespace zandor
