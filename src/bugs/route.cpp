/*
 * Writes a route down stop by stop and at the end turns it into plain points. Each builder call
 * copies the route and returns the changed copy, so a shared beginning stays as it was and a
 * result that is ignored is lost. Places stay open to chance until draw settles them.
 */
#include "bugs/route.h"

namespace zandor {

template <class Value>
Route Route::withLast(Value DelayPoint::*field, Value value) const {
    Route route = *this;
    // There is a last stop even before the first leg, since the constructor puts the start in; a
    // wait named there belongs to the start.
    route.stops_.back().point.*field = std::move(value);
    return route;
}

Route Route::pace(double speed) const {
    Route route = *this;
    // Legs already added keep the speed they were given.
    route.pace_ = speed;
    return route;
}

Route Route::to(Number x, Number y, double speed) const {
    Route route = *this;
    route.stops_.push_back({{x, y}, {.speed = speed}});
    return route;
}

Route Route::via(std::initializer_list<Halt> halts) const {
    Route route = *this;
    for (const Halt& halt : halts)
        route.stops_.push_back({{halt.x, halt.y}, {.delay = halt.wait, .speed = halt.speed.value_or(pace_)}});
    return route;
}

Route Route::via(const std::vector<Point>& points, Duration wait) const {
    Route route = *this;
    for (const Point point : points) route.stops_.push_back({point, {.delay = wait, .speed = pace_}});
    return route;
}

Route Route::wait(Duration delay) const {
    return withLast(&DelayPoint::delay, delay);
}

Route Route::reverse() const {
    return withLast(&DelayPoint::reverse, true);
}

Route Route::drop() const {
    return withLast(&DelayPoint::drop, true);
}

Route Route::then(std::function<void()> action) const {
    return withLast(&DelayPoint::action, std::move(action));
}

DelayPoints Route::draw(Random& random) const {
    DelayPoints points;
    for (const Stop& stop : stops_) points.emplace_back(stop.point).position = stop.spot.draw(random);
    return points;
}

}  // namespace zandor
