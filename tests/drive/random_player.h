#pragma once

#include <array>
#include <cstdint>

#include "drive/headless_game.h"

namespace zandor {

/// Plays with no wish to win, to find what breaks. Blind taps would never leave the first levels, so it
/// aims at what takes touches, and takes short cuts to any scene, basket, foe and moment of a level.
class RandomPlayer {
public:
    RandomPlayer(HeadlessGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Goes somewhere and makes some hundreds of moves there. Each visit favours other moves and never
    /// makes some, since an even mix would cut every long fight short.
    void visit();

    /// A moment of ordinary play, which never leaves the level that is open.
    void fight();

    /// Touches, keys, answers to alerts and application events so far.
    [[nodiscard]] std::int64_t eventsSent() const { return eventsSent_; }

private:
    using Move = void (RandomPlayer::*)();

    void travel();
    void openAnyLevel();
    std::vector<Move> chooseHabits();
    bool dismissWhatIsInTheWay();

    // Moves.
    void pressOnField();
    void pressOnToolbar();
    void pressAnyButton();
    void pressAnywhere();
    void dragOnField();
    void stirFinger();
    void hesitate();
    void lookAway();
    void interrupt();
    void releaseAnyBug();
    void meddleWithTanks();
    void wearDownBoss();

    void touch(TouchPhase phase, Point at, int finger = 0);
    void press(Point at);
    /// A point on something below `root` that takes touches, or failing that anywhere.
    Point aimAt(const Node& root);
    Point aimAtField();
    Point pointIn(Box box);
    Point anywhere();
    bool oneIn(int chances) { return random_.between(1, chances) == 1; }

    HeadlessGame& game_;
    Random random_;
    /// Where the fingers that stay down between moves are.
    std::array<std::optional<Point>, 3> held_;
    std::int64_t eventsSent_ = 0;
};

}  // namespace zandor
