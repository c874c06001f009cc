/*
 * Starts one random stream: picks a group from the set of the wanted size, then gives each path
 * its own kind of bug. A selector of 0 uses no set and sends a single linear stream.
 */
#include "bugs/random_stream.h"

#include <array>

#include "bugs/paths/paths.h"
#include "bugs/swarm.h"

namespace zandor {
namespace {

// Ordered by group size, since the selector indexes it: "3path" reads index 2, the triples.
// Holding addresses alone lets it be constexpr though the sets are filled later.
constexpr std::array pathSets{&single_paths, &path_pairs, &path_triples, &path_quad, &path_fives, &path_hex};

Pace drawPace(Random& random, const StreamPace& pace) {
    const auto milliseconds = [](Duration time) { return static_cast<int>(time.count()); };
    return {.count = random.between(pace.count.least, pace.count.greatest),
            .speed = 1ms * random.between(milliseconds(pace.speed.least), milliseconds(pace.speed.greatest)),
            .every = pace.every};
}

}  // namespace

void generateRandomStream(Swarm& swarm, PathSelector selector, const BugKinds& kinds,
                          const StreamPace& pace) {
    Random& random = swarm.field.random;
    if (selector.paths == 0) {
        const Pace drawn = drawPace(random, pace);
        swarm.spawners.generateBugsOverLinearPath(
            {random.pick(kinds), Spot{between(10, 300), 0}.draw(random), drawn});
        return;
    }

    const PathGroup& group = random.pick(*pathSets.at(static_cast<std::size_t>(selector.paths - 1)));
    // Drawn once, outside the loop, so all paths of the group share count and speed.
    const Pace drawn = drawPace(random, pace);
    for (const BugPath* path : group) swarm.spawners.generateBugsOverPath({random.pick(kinds), *path, drawn});
}

}  // namespace zandor
