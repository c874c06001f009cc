/*
 * Turns the rows of a level script into actions stored by tick. A `Cue` holds a rising list of
 * ticks; the narrowing methods return a new cue, while the others store an action in the script
 * for each tick. Later `perform` runs what is stored for a tick, and random spots are drawn only
 * then, so a repeated row varies.
 */
#include "levels/script.h"

#include <algorithm>
#include <iterator>

#include "bugs/hole.h"
#include "levels/level.h"

namespace zandor {

Cue Cue::every(int interval, int like) const {
    // For `every(2, 1)`, tick 3 gives 3 - 1 = 2 and stays, while 2.5 gives 1.5 and drops out, so
    // half ticks never match whole-number arguments.
    return keeping([=](double tick) { return std::fmod(tick - like, interval) == 0; });
}

Cue Cue::except(const Cue& others) const {
    return keeping([&](double tick) { return !others.holds(tick); });
}

Cue Cue::plus(const Cue& others) const {
    std::vector<double> ticks;
    // Both lists must be rising. A tick found in both is kept once: 1, 3 and 3, 5 give 1, 3, 5.
    std::ranges::set_union(ticks_, others.ticks_, std::back_inserter(ticks));
    return {script_, std::move(ticks)};
}

Cue Cue::turn(int place, int of) const {
    int index = 0;
    // It counts places in the list, not tick values: `turn(2, 2)` on ticks 4, 6, 8, 10 keeps 6 and
    // 10.
    return keeping([&](double) { return index++ % of == place - 1; });
}

Cue& Cue::line(Spot start, const BugKind& kind, Pace pace) {
    // `kind` is captured by reference, here and in the other rows that do so, so it must outlive
    // the script; a temporary would dangle by the time the tick comes.
    return call([=, &kind](Level& level) {
        level.swarm.spawners.generateBugsOverLinearPath({kind, start.draw(level.field.random), pace});
    });
}

Cue& Cue::twoSpeedLine(Spot start, const BugKind& kind, TwoSpeedPace pace) {
    return call([=, &kind](Level& level) {
        level.swarm.spawners.generateBugsOverLinearPathNonConstantSpeed({
            .kind = kind,
            .start = start.draw(level.field.random),
            .pace = {pace.count, pace.speed, pace.every},
            .speedingAtY = pace.fromY.draw(level.field.random),
            .xSpeed = pace.speed - pace.then,
        });
    });
}

Cue& Cue::path(const BugPath& path, const BugKind& kind, Pace pace) {
    return wave(Wave{PathRelease{kind, path, pace}});
}

Cue& Cue::route(const Route& route, const BugKind& kind, RoutePace pace) {
    return call([=, &kind](Level& level) {
        level.swarm.spawners.generateBugsOverPointsWithDealy({kind, route.draw(level.field.random), pace});
    });
}

Cue& Cue::routes(std::initializer_list<Route> routes, const BugKind& kind, RoutePace pace) {
    for (const Route& one : routes) route(one, kind, pace);
    return *this;
}

Cue& Cue::stream(PathSelector selector, const BugKinds& kinds, StreamPace pace) {
    return call([=](Level& level) { generateRandomStream(level.swarm, selector, kinds, pace); });
}

Cue& Cue::jumper(const BugKind& kind, int hops) {
    return wave(Wave{JumperRelease{kind, hops}});
}

Cue& Cue::wave(const Wave& wave) {
    return call([wave](Level& level) {
        for (const Release& release : wave) level.swarm.spawners.release(release);
    });
}

Cue& Cue::wave(const TimedWave& wave, double start) {
    for (const auto& [offset, part] : wave) {
        // Each part is stored once, at its own tick. On a cue of ticks 10 to 12 starting at 10,
        // offsets 0 and 2 land on 10 and 12, and offset 5 is dropped.
        if (holds(start + offset)) script_.at(start + offset).wave(part);
    }
    return *this;
}

Cue& Cue::tank(double x, TankSpeeds speeds) {
    return call([=](Level& level) { level.tanks.addBox({x, -200}, speeds); });
}

Cue& Cue::hole(Spot at, Duration inside, const std::vector<Spot>& exits) {
    return call([=](Level& level) {
        const Point entrance = at.draw(level.field.random);
        std::vector<Point> ends;
        ends.reserve(exits.size());
        for (const Spot& exit : exits) ends.push_back(exit.draw(level.field.random));
        createHole(level.swarm, entrance, inside, std::move(ends));
    });
}

Cue& Cue::nest(Point at, NestSpec spec) {
    return call([=](Level& level) { newNest(level.swarm, at, spec); });
}

Cue& Cue::mushroom(Spot at) {
    return call([at](Level& level) { spawnMachroum(level.field, at.draw(level.field.random)); });
}

Cue& Cue::earthquake(Duration time) {
    return call([time](Level& level) { level.shake.shakeScreen(time); });
}

Cue& Cue::night(const NightBands& bands, Duration fadeTime) {
    return call([=](Level& level) { level.night.setNightMode(bands, fadeTime); });
}

Cue& Cue::checkIfWon(Duration delay) {
    return call([delay](Level& level) { level.winCheck.startCheckingIfWon(delay); });
}

Cue& Cue::call(const Action& action) {
    // The multimap keeps equal keys in the order they were inserted, which makes actions of one
    // tick run as written.
    for (const double tick : ticks_) script_.rows_.emplace(tick, action);
    return *this;
}

Cue& Cue::clear() {
    // This erases the tick's rows whichever cue wrote them; rows added afterwards stay.
    for (const double tick : ticks_) script_.rows_.erase(tick);
    return *this;
}

bool Cue::holds(double tick) const {
    return std::ranges::binary_search(ticks_, tick);
}

Cue Cue::keeping(const std::function<bool(double)>& keep) const {
    std::vector<double> ticks;
    std::ranges::copy_if(ticks_, std::back_inserter(ticks), keep);
    return {script_, std::move(ticks)};
}

void Script::place(std::initializer_list<void (*)(Field&)> decorations) {
    for (const auto decoration : decorations)
        atStart().call([decoration](Level& level) { decoration(level.field); });
}

void Script::place(void (*decoration)(Field&, Point), Point at) {
    atStart().call([=](Level& level) { decoration(level.field, at); });
}

Cue Script::during(double first, double last) {
    const double step = setting_.period / 1s;
    std::vector<double> ticks;
    // The period is read now, so `setUp` must come first. With half a second, `during(2, 3.5)`
    // gives 2, 2.5, 3 and 3.5; a `first` beyond `last` gives no ticks.
    for (int i = 0; first + i * step <= last; ++i) ticks.push_back(first + i * step);
    return {*this, std::move(ticks)};
}

void Script::perform(double tick, Level& level) const {
    // The tick must equal a stored key exactly; one without rows does nothing.
    const auto [first, last] = rows_.equal_range(tick);
    std::for_each(first, last, [&level](const auto& row) { row.second(level); });
}

}  // namespace zandor
