#pragma once

#include "bugs/random_stream.h"
#include "bugs/waves.h"

namespace zandor {

/// The recipe of a random stream of one bug a path.
struct StreamEntry {
    PathSelector path_group;
    BugKinds bug_group;
    Duration speed_group;
};

/// A wave that marks the end of a rank.
struct RankWave {
    TimedWave wave;
    /// The last tick from its start that the random streams wait for.
    int timeToFinish = 0;
};

struct EndlessRank {
    /// The points to gain in this rank, which its recipes share evenly.
    int scoreTomMoveFrom = 0;
    /// What a kill is worth on the kill bar, in percent.
    int timeToAdd = 0;
    /// The ticks from one stream to the next.
    int timeToCallPer = 1;
    /// In the order that they come into use.
    std::vector<StreamEntry> random;
    /// One of them is drawn. The last rank has none, because it is never left.
    std::vector<RankWave> waves;
};

/// The ten ranks, easiest first.
const std::vector<EndlessRank>& endlessRanks();

/// The child mode's own recipes, beside those of the ranks.
const std::vector<StreamEntry>& toyStreams();

}  // namespace zandor
