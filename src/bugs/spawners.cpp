/*
 * Turns requests into bugs: each bug is born through the swarm, set up, and handed to the mover
 * that fits the request. The four streamed kinds share one way in, which checks the game,
 * announces the request and sets a timer for the births, while a jumper is born at once. Listeners
 * of `released` therefore hear of a request before its first bug exists.
 */
#include "bugs/spawners.h"

#include "bugs/movers.h"
#include "bugs/paths/paths.h"
#include "bugs/swarm.h"
#include "platform/overloaded.h"

namespace zandor {
namespace {

// Gives hops + 2 points: a start above the screen, one in a band 20 high for each hop, and an end
// below. With 3 hops the bands centre on 130, 260 and 390; with 2, on 150 and 300.
std::vector<Point> jumperPoints(Random& random, int hops) {
    const int hopLength = hops == 5 ? 80 : hops == 3 ? 130 : 150;
    std::vector<Point> points{Spot{between(0, 320), -10}.draw(random)};
    for (int hop = 1; hop <= hops; ++hop) {
        points.push_back(
            Spot{between(30, 300), between(hop * hopLength - 10, hop * hopLength + 10)}.draw(random));
    }
    points.push_back(Spot{between(0, 320), 490}.draw(random));
    return points;
}

}  // namespace

// The births come from a timer, after the caller may have returned, so the callers capture the
// request by value. The kind and the path in it are still references and must outlive the last
// birth.
template <class Request, class Birth>
void Spawners::stream(const Request& request, Birth birth) {
    if (!swarm_.field.gameIsActive()) return;
    released(request);
    // With a count of 3 and an interval of 2s the bugs come at 2s, 4s and 6s.
    swarm_.field.timers.performAfterDelay(request.pace.every, std::move(birth), request.pace.count);
}

void Spawners::generateBugsOverPath(const PathRelease& request) {
    stream(request, [this, request] {
        Bug& bug = swarm_.newBug(request.kind, request.path.points.front());
        bug.speed = request.pace.speed;
        moveOverPath(swarm_, bug, request.path);
    });
}

void Spawners::generateBugsOverLinearPath(const LineRelease& request) {
    stream(request, [this, request] {
        Bug& bug = swarm_.newBug(request.kind, request.start);
        bug.isGeneratedFromNest = request.fromNest;
        if (request.lowerLayer) bug.moveTo(swarm_.field.layers.getDestinationHoles());
        if (request.destination) {
            moveChildOverLinearPath(swarm_, bug, *request.destination, request.pace.speed);
        } else {
            bug.speed = request.pace.speed;
            moveOverLinearPath(swarm_, bug);
        }
    });
}

void Spawners::generateBugsOverLinearPathNonConstantSpeed(const TwoSpeedRelease& request) {
    stream(request, [this, request] {
        Bug& bug = swarm_.newBug(request.kind, request.start);
        bug.speed = request.pace.speed;
        moveOverLinearPathNonConstantSpeed(swarm_, bug, request.speedingAtY, request.xSpeed);
    });
}

void Spawners::generateBugsOverPointsWithDealy(const RouteRelease& request) {
    stream(request, [this, request] {
        Bug& bug = swarm_.newBug(request.kind, request.points.front().position);
        if (request.pace.carrier) bug.changeFrames(numberedFrames("toy_carry", 3), Size{127, 58});
        moveOverPointsWithDelay(swarm_, bug, request.points);
    });
}

void Spawners::generateJumpersBug(const JumperRelease& request) {
    if (!swarm_.field.gameIsActive()) return;
    released(request);
    std::vector<Point> points = jumperPoints(swarm_.field.random, request.hops);
    // Reads the first point before the list is moved to the mover.
    Bug& bug = swarm_.newBug(request.kind, points.front());
    moveJumpersOverRandomPoints(swarm_, bug, std::move(points));
}

void Spawners::release(const Release& request) {
    std::visit(Overloaded{
                   [this](const PathRelease& path) { generateBugsOverPath(path); },
                   [this](const LineRelease& line) { generateBugsOverLinearPath(line); },
                   [this](const TwoSpeedRelease& line) { generateBugsOverLinearPathNonConstantSpeed(line); },
                   [this](const RouteRelease& route) { generateBugsOverPointsWithDealy(route); },
                   [this](const JumperRelease& jumper) { generateJumpersBug(jumper); },
               },
               request);
}

}  // namespace zandor
