#pragma once

#include <string>
#include <vector>

#include "drive/headless_game.h"

namespace zandor {

/// Keeps a fixed number of bugs walking the game's own paths. As one reaches the end of its path
/// another is born, so births and removals are part of every step, as they are in play.
class Crowd {
public:
    struct Pose {
        std::string image;
        Point position;
        Size size;
        Degrees rotation;
    };

    /// For each step, the pose of each member; a newborn takes the place of the one it follows.
    using Film = std::vector<std::vector<Pose>>;

    /// Fills the level that is open, and returns once all are on their way.
    Crowd(HeadlessGame& game, std::size_t size);

    /// Plays on for ten seconds, for a bare loop to repeat.
    Film film();

private:
    void bear(std::size_t place);

    HeadlessGame& game_;
    Level& level_;
    std::vector<Handle<Bug>> members_;
    Timeline births_;
};

}  // namespace zandor
