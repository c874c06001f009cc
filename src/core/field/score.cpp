#include "core/field/score.h"

#include "core/game/levelsdata.h"

namespace zandor {

void Score::updateScore(int points, double y) {
    const int factor = y > bands.tripleScoreBand ? 3 : y > bands.doubleScoreBand ? 2 : 1;
    if (factor > 1) bandScored(factor);
    add(points * factor);
}

int Score::getPlayerRating(int level) const {
    constexpr int firstOfFinale = 57;
    if (isBossLevel(level) || level >= firstOfFinale) return 3;

    // Two stars for 1.4 points a bug and three for 2.2, in fifths so that the bounds are exact.
    if (5 * score_ < 7 * bugsCreated_) return 1;
    return 5 * score_ < 11 * bugsCreated_ ? 2 : 3;
}

void Score::add(int points) {
    score_ += points;
    changed(score_);
}

}  // namespace zandor
