#pragma once

#include <optional>

#include "bugs/endless/ranks.h"
#include "platform/signal.h"

namespace zandor {

/// The endless mode's generator. It climbs through the ranks as the score grows, with random streams
/// within a rank and one set wave between two.
class Scoring {
public:
    explicit Scoring(Swarm& swarm) : swarm_(swarm) {}

    /// One tick, due every second.
    void generateWave(int score);

    /// Comes as soon as the score has reached a rank, before the wave that leads to it.
    Signal<const EndlessRank&> rankReached;

private:
    struct Transition {
        const RankWave* wave = nullptr;
        int clock = 0;
    };

    [[nodiscard]] const EndlessRank& rank() const { return endlessRanks()[rank_]; }
    [[nodiscard]] bool inLastRank() const { return rank().waves.empty(); }

    void leaveRank(int score);
    void continueTransition();
    void chooseRecipe(int score);

    Swarm& swarm_;
    std::size_t rank_ = 0;
    /// The rank is left by the points gained since this score.
    int scoreAtEntry_ = 0;
    /// Its recipes go by the points above this: the sum of what the ranks before it asked for.
    int nominalBase_ = 0;
    /// The recipe in use, from 1.
    int subRank_ = 1;
    /// A new rank's first recipe is kept for one step more.
    bool justEntered_ = false;
    int ticksInRank_ = 0;
    std::optional<Transition> transition_;
};

/// One tick of the child mode: a stream from any rank, or one with toys.
void childMode(Swarm& swarm);

}  // namespace zandor
