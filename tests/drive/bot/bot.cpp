/*
 * Plays the running level by turning the game's steps into touches. `startRound` builds a `Round`
 * at once and again for each scene built; a new `Round` starts with fresh eyes, hand and charges,
 * and only the album carries over. A step refreshes the eyes at intervals, moves the hand, and
 * asks `move` for the next touch when the hand is free.
 */
#include "drive/bot/bot.h"

#include "drive/bot/charges.h"
#include "drive/bot/strikes.h"
#include "drive/headless_game.h"

namespace zandor {

/// The bot in one level.
class Bot::Round {
public:
    Round(Platform& platform, const Level& level, Album& album, double rate)
        : level_(level), eyes_(level, album), hand_(platform, rate) {}

    void step() {
        if (!level_.field.gameIsActive()) return;
        if (steps_++ % Eyes::stepsPerGlance == 0) {
            eyes_.glance();
            idle_ = false;
        }
        hand_.step();
        if (hand_.isFree() && !idle_) idle_ = !move();
    }

private:
    /// Makes the one touch that matters most, if any does.
    bool move() {
        if (const std::optional<Point> guard = eyes_.guard()) {
            hand_.tap(*guard);
            return true;
        }
        const std::vector<Threat> threats = weighThreats(eyes_, charges_.traps());
        // A tool that was taken up must be put down first: until then it is not noted as a trap,
        // and later choices could take up another.
        if (charges_.followThrough(threats) || charges_.counter(threats)) return true;
        if (eyes_.isAlarmed() && charges_.stopLeak()) return true;
        if (eyes_.isEndNear() && charges_.useUp()) return true;
        if (strikes_.isOverrun(threats) && charges_.relieve(threats)) return true;

        const Boss* boss = eyes_.boss();
        const bool calm = threats.empty() || threats.front().isDoomed;
        if (boss && calm && strikes_.attack(*boss)) return true;
        if (threats.empty()) return charges_.layBait();
        return strikes_.attack(threats) || (boss && strikes_.attack(*boss));
    }

    const Level& level_;
    Eyes eyes_;
    Hand hand_;
    // The members from here to `charges_` hold references to those above them, so the order of
    // declaration matters.
    Aim aim_{level_, eyes_};
    Belt belt_{level_, hand_};
    Strikes strikes_{aim_, belt_, hand_};
    Charges charges_{eyes_, aim_, belt_, hand_};
    int steps_ = 0;
    /// There was nothing to do, and nothing new has been seen since.
    bool idle_ = false;
};

Bot::Bot(HeadlessGame& game, double touchesPerSecond, Album& album)
    : game_(game), rate_(touchesPerSecond), album_(album) {
    startRound();
    game.platform.director.sceneBuilt.connect(*this, [this](const std::string&) { startRound(); });
    game.stepped.connect(*this, [this] {
        if (round_ && !game_.platform.director.inEffect() && !game_.platform.alerts.isOpen()) round_->step();
    });
}

// Defined here because the `unique_ptr` needs `Round` to be complete when it destroys it.
Bot::~Bot() = default;

void Bot::startRound() {
    const Level* level = game_.level();
    round_ = level ? std::make_unique<Round>(game_.platform, *level, album_, rate_) : nullptr;
}

}  // namespace zandor
