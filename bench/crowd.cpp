#include "crowd.h"

#include <array>

#include "bugs/movers.h"
#include "bugs/paths/paths.h"

namespace zandor {
namespace {

constexpr std::array kinds{&lBugT1, &lBugT2, &mBug, &smokeBug};

/// About one walk down the screen, so that the first births are as spread out as all later ones.
constexpr Duration gathering = 5s;

}  // namespace

Crowd::Crowd(HeadlessGame& game, std::size_t size)
    : game_(game), level_(*game.level()), members_(size), births_(game.platform.clock) {
    Field& field = level_.field;
    for (std::size_t place = 0; place < size; ++place) {
        births_.after(gathering * field.random.real(0, 1), [this, place] { bear(place); });
    }
    game.wait(gathering);
}

Crowd::Film Crowd::film() {
    Film film(std::size_t{10} * stepsPerSecond);
    for (std::vector<Pose>& poses : film) {
        game_.platform.step();
        for (const Handle<Bug>& bug : members_) {
            poses.push_back({bug->currentImage(), bug->position, bug->size, bug->rotation});
        }
    }
    return film;
}

void Crowd::bear(std::size_t place) {
    Field& field = level_.field;
    const BugPath& path = *field.random.pick(named_paths);
    Bug& bug = level_.swarm.newBug(*kinds.at(place % kinds.size()), path.points.front());
    bug.speed = field.random.pick(std::array{slow, high, extraHigh});
    moveOverPath(level_.swarm, bug, path);
    members_[place] = bug;

    // Just short of its escape, which would cost a life.
    field.plain.after(bug.speed * (path.points.size() - 1) - 1ms, [this, place] {
        members_[place]->remove();
        bear(place);
    });
}

}  // namespace zandor
