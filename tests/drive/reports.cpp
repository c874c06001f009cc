/*
 * Turns events, drawn objects, touch areas and the state of the game into JSON objects for the
 * driver's answers. Small helpers each build a few fields and with() joins them, so the fields
 * come out in the order in which they were added. Events and releases are variants, taken apart by
 * a visitor with one lambda for each kind; a kind that no lambda accepts does not compile.
 */
#include "drive/reports.h"

#include <array>

#include "bugs/boss/boss.h"
#include "bugs/paths/paths.h"
#include "platform/overloaded.h"

namespace zandor {
namespace {

// Takes the first object by value, so the caller's own stays as it was. A key that is in both
// keeps its place but gets the value from `more`, which has to be an object, if only an empty one:
// update throws on null.
Json with(Json object, const Json& more) {
    object.update(more);
    return object;
}

Json place(Point point) {
    return {{"x", number(point.x)}, {"y", number(point.y)}};
}

Json stream(std::string_view spawner, const BugKind& kind, int count, Duration delay) {
    return {{"spawner", spawner}, {"kind", kind.name}, {"count", count}, {"delay", number(delay.count())}};
}

// For releases whose bugs share one speed. A route uses the overload above, as its speeds belong
// to its points.
Json stream(std::string_view spawner, const BugKind& kind, const Pace& pace) {
    return with(stream(spawner, kind, pace.count, pace.every), {{"speed", number(pace.speed.count())}});
}

Json stops(const DelayPoints& points) {
    Json list = Json::array();
    for (const DelayPoint& point : points) {
        // Dividing by 1s gives seconds: a delay of 2000 ms is written as 2. The delay of a stream,
        // by contrast, is in milliseconds.
        list.push_back(with(place(point.position), {{"delay", number(point.delay / 1s)},
                                                    {"speed", number(point.speed)},
                                                    {"reverse", point.reverse},
                                                    {"drop", point.drop}}));
    }
    return list;
}

Json describe(const Release& release) {
    const Overloaded visitor{
        [](const PathRelease& path) {
            return with(stream("path", path.kind, path.pace), {{"path", path.path.name}});
        },
        [](const LineRelease& line) { return with(stream("line", line.kind, line.pace), place(line.start)); },
        [](const TwoSpeedRelease& line) {
            return with(with(stream("twoSpeed", line.kind, line.pace), place(line.start)),
                        {{"speedingAtY", number(line.speedingAtY)}, {"xSpeed", number(line.xSpeed.count())}});
        },
        [](const RouteRelease& route) {
            // The release is placed at its first stop, so the route must have at least one.
            return with(with(stream("route", route.kind, route.pace.count, route.pace.every),
                             place(route.points.front().position)),
                        {{"carrier", route.pace.carrier}, {"points", stops(route.points)}});
        },
        [](const JumperRelease& jumper) {
            return Json{{"spawner", "jumper"}, {"kind", jumper.kind.name}, {"hops", jumper.hops}};
        },
    };
    return std::visit(visitor, release);
}

Json describe(const BugGone& bug) {
    return with({{"id", bug.id}, {"kind", bug.kind->name}}, place(bug.position));
}

// A field that the request does not have is left out, not written as null.
Json describe(const SocialRequest& request) {
    Json fields{{"request", request.kind}};
    if (!request.id.empty()) fields["id"] = request.id;
    if (request.score) fields["score"] = *request.score;
    return fields;
}

Json describe(const Tank& tank) {
    // The words are in the order of the values of direction(), so 0 gives "down". A value past the
    // last word makes at() throw.
    constexpr std::array directions{"down", "Stationary", "rotating", "up", "FIXED"};
    return with(
        place(tank.position),
        {{"hits", tank.hits()}, {"direction", directions.at(static_cast<std::size_t>(tank.direction()))}});
}

Json describe(const Boss& boss) {
    return with(place(boss.position), {{"hits", boss.hits}, {"visible", boss.visible}});
}

Json describe(const Level& level) {
    Json tanks = Json::array();
    for (const Tank* tank : level.tanks.movingBoxs()) tanks.push_back(describe(*tank));
    Json bugs = Json::array();
    for (const Bug* bug : level.swarm.getActiveBugsTable()) {
        // A living bug borrows the form of one that is gone, so both have the same leading fields,
        // and adds its hits.
        bugs.push_back(with(describe(BugGone{bug->id, &bug->kind, bug->position}), {{"hits", bug->hits}}));
    }
    // The keys are the same for each level: a missing count of lives is written as 0, and a
    // missing boss as null.
    return {{"running", level.field.gameIsActive()},
            {"score", level.field.score.getPlayerScore()},
            {"lives", level.field.lives.count().value_or(0)},
            {"tool", toolName(level.field.selection.getEnabledTool())},
            {"bugs", bugs},
            {"tanks", tanks},
            {"boss", level.boss() ? describe(*level.boss()) : Json{}}};
}

}  // namespace

// 3.0 becomes 3, while 2.5 stays as it is. The bound keeps the cast within the range of the
// integer. Infinity fails the bound and NaN the comparison with its floor, so neither is cast.
Json number(double value) {
    return value == std::floor(value) && std::abs(value) < 1e15 ? Json(static_cast<std::int64_t>(value))
                                                                : Json(value);
}

Json report(const Event& event) {
    // Puts the name and time first. The fields must not use the keys "event" or "time", or they
    // would overwrite them.
    const auto named = [&event](std::string_view name, const Json& fields) {
        return with({{"event", name}, {"time", number(event.time.count())}}, fields);
    };
    const Overloaded visitor{
        [&](const SceneBuilt& scene) {
            return named("scene", {{"name", scene.name}});
        },
        [&](const SoundPlayed& sound) {
            return named("sound", {{"file", sound.file}, {"channel", sound.channel}});
        },
        [&](const Release& release) { return named("release", describe(release)); },
        [&](const Killed& bug) { return named("killed", describe(bug)); },
        [&](const Escaped& bug) { return named("escaped", describe(bug)); },
        [&](const WinCheckStarted& check) {
            return named("winCheck", {{"delay", number(check.delay / 1s)}});
        },
        [&](const AlertOpened& alert) {
            return named("alert", {{"title", alert.title}, {"text", alert.text}});
        },
        [&](const LinkOpened& link) {
            return named("link", {{"url", link.url}});
        },
        [&](const SocialRequest& request) { return named("social", describe(request)); },
        [&](const Quit&) { return named("quit", Json::object()); },
    };
    return std::visit(visitor, event.what);
}

Json report(const DrawnObject& object) {
    // The names bind by position, so they must follow the order of Placement's members.
    const auto& [centre, size, rotation, alpha] = object.placement;
    // An object counts as a text only if it has no image name.
    const Json what = object.image.empty() ? Json{{"text", object.text}} : Json{{"image", object.image}};
    return with(with(what, place(centre)), {{"width", number(size.width)},
                                            {"height", number(size.height)},
                                            {"rotation", number(rotation.value)},
                                            {"alpha", number(alpha)}});
}

Json report(const TouchArea& area) {
    // The alpha is not reported, but a structured binding has to name every member.
    const auto& [centre, size, rotation, alpha] = area.placement;
    return with(place(centre), {{"width", number(size.width)},
                                {"height", number(size.height)},
                                {"rotation", number(rotation.value)},
                                {"round", area.round}});
}

// Outside the levels the answer holds the scene's name alone.
Json reportState(const HeadlessGame& game) {
    const Json state{{"scene", game.scene()}};
    return game.level() ? with(state, describe(*game.level())) : state;
}

}  // namespace zandor
