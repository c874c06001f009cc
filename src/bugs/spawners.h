#pragma once

#include "bugs/release.h"
#include "platform/signal.h"

namespace zandor {

class Swarm;

/// Bring bugs onto the field. While the game is paused a request is dropped.
class Spawners {
public:
    explicit Spawners(Swarm& swarm) : swarm_(swarm) {}

    void generateBugsOverPath(const PathRelease& request);
    void generateBugsOverLinearPath(const LineRelease& request);
    void generateBugsOverLinearPathNonConstantSpeed(const TwoSpeedRelease& request);
    void generateBugsOverPointsWithDealy(const RouteRelease& request);
    void generateJumpersBug(const JumperRelease& request);

    /// Whichever of the above the request is for.
    void release(const Release& request);

    Signal<const Release&> released;

private:
    template <class Request, class Birth>
    void stream(const Request& request, Birth birth);

    Swarm& swarm_;
};

}  // namespace zandor
