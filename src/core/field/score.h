#pragma once

#include <string_view>

#include "platform/signal.h"

namespace zandor {

/// A level's score. The lower on the screen a bug dies, the more it is worth.
class Score {
public:
    /// A kill below one of these lines counts double or triple.
    struct Bands {
        double doubleScoreBand;
        double tripleScoreBand;
    };

    explicit Score(std::string_view platformName)
        : bands(platformName == "iPhone OS" ? Bands{215, 345} : Bands{230, 360}) {}

    /// Adds `points`, times the factor of the band that `y` lies in.
    void updateScore(int points, double y);
    /// The reward for a beaten boss, which knows no bands.
    void updatePlayerScore(int bossMaxHits) { add(2 * bossMaxHits); }
    [[nodiscard]] int getPlayerScore() const { return score_; }

    /// Counts a bug that the player could have killed.
    void updateNumberOfBugs() { ++bugsCreated_; }
    /// From 1 to 3 stars, by how near the bottom the bugs were killed.
    [[nodiscard]] int getPlayerRating(int level) const;

    const Bands bands;
    Signal<int> changed;
    /// Tells the factor, 2 or 3, of a kill in a band.
    Signal<int> bandScored;

private:
    void add(int points);

    int score_ = 0;
    int bugsCreated_ = 0;
};

}  // namespace zandor
