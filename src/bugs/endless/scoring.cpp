/*
 * Each tick plays the wave between two ranks, leaves a rank whose points are earned, or counts
 * towards the next random stream. Leaving a rank draws its wave, whose clock starts on the next
 * tick. The child mode keeps no state between calls.
 */
#include "bugs/endless/scoring.h"

#include "bugs/swarm.h"

namespace zandor {
namespace {

void releaseStream(Swarm& swarm, const StreamEntry& recipe) {
    generateRandomStream(swarm, recipe.path_group, recipe.bug_group, {.speed = recipe.speed_group});
}

}  // namespace

void Scoring::generateWave(int score) {
    if (transition_) {
        continueTransition();
    } else if (!inLastRank() && score - scoreAtEntry_ >= rank().scoreTomMoveFrom) {
        leaveRank(score);
    } else if (++ticksInRank_ % rank().timeToCallPer == 0) {
        chooseRecipe(score);
        releaseStream(swarm_, rank().random.at(static_cast<std::size_t>(subRank_ - 1)));
    }
}

void Scoring::leaveRank(int score) {
    // The wave and the points are those of the rank being left, so both are read before rank_
    // moves on.
    transition_ = Transition{.wave = &swarm_.field.random.pick(rank().waves)};
    nominalBase_ += rank().scoreTomMoveFrom;
    scoreAtEntry_ = score;
    subRank_ = 1;
    justEntered_ = true;
    ticksInRank_ = 0;
    ++rank_;
    rankReached(rank());
}

void Scoring::continueTransition() {
    const auto& [wave, timeToFinish] = *transition_->wave;
    const int tick = transition_->clock++;
    // With timeToFinish 5, ticks 0 to 5 may release bugs, and the seventh call only ends the wave.
    if (tick > timeToFinish) {
        transition_.reset();
    } else if (wave.contains(tick)) {
        for (const Release& request : wave.at(tick)) swarm_.spawners.release(request);
    }
}

void Scoring::chooseRecipe(int score) {
    const int recipes = static_cast<int>(rank().random.size());
    if (subRank_ == recipes) {
        if (inLastRank()) subRank_ = 1;
        return;
    }
    // With 300 points and three recipes, the second is earned at 100 above the base and the third
    // at 200.
    const bool shareEarned = (score - nominalBase_) * recipes >= subRank_ * rank().scoreTomMoveFrom;
    // The flag is used up only by a step that is earned.
    if (shareEarned && !std::exchange(justEntered_, false)) ++subRank_;
}

void childMode(Swarm& swarm) {
    Random& random = swarm.field.random;
    const std::vector<EndlessRank>& ranks = endlessRanks();
    const auto list = static_cast<std::size_t>(random.between(0, static_cast<int>(ranks.size())));
    releaseStream(swarm, random.pick(list < ranks.size() ? ranks[list].random : toyStreams()));
}

}  // namespace zandor
