/*
 * Works out what a player could see and since when. Each `glance` first renews the veils of fog
 * and covers, then tests bugs, tanks and boss against them through `isInView` and `shows`; between
 * glances `shows` goes on using the last veils. `follow` carries first sighting and velocity from
 * one glance to the next, and `note` does the like for facts that hold or do not.
 */
#include "drive/bot/eyes.h"

#include "bugs/boss/boss.h"

namespace zandor {
namespace {

/// The least that must show of a thing for it to be made out.
constexpr double faintest = 0.15;
/// What moves further than this between two glances has jumped, and must be found anew.
constexpr double longestStride = 45;
constexpr double finalSteps = 8;
constexpr double glancesPerSecond = double{stepsPerSecond} / Eyes::stepsPerGlance;

}  // namespace

std::array<Point, 9> spotsOn(const Node& body) {
    const Transform pose = body.transform();
    const Point middle = pose.origin;
    const Point along = pose.apply({0.35 * body.size.width, 0}) - middle;
    // Turns `along` by a right angle and scales it to the height: a body 40 by 20 gives 14 along
    // and 7 across. The width must not be zero.
    const Point across = Point{-along.y, along.x} * (body.size.height / body.size.width);
    // The middle comes first because `Aim::at` prefers the earlier of two spots that hit equally
    // many.
    return {middle,
            middle + along,
            middle - along,
            middle + across,
            middle - across,
            middle + along + across,
            middle + along - across,
            middle - along + across,
            middle - along - across};
}

Eyes::Eyes(const Level& level, Album& album)
    : level_(level),
      album_(album),
      covers_(level.field.layers.getHolesDisplayGroups(), album),
      fog_(level.field.layers.getFogDG(), album) {}

void Eyes::glance() {
    ++glances_;
    covers_ = {level_.field.layers.getHolesDisplayGroups(), album_};
    fog_ = {level_.field.layers.getFogDG(), album_};

    std::vector<Bug*> bugs = level_.swarm.getActiveBugsTable();
    std::erase_if(bugs, [](const Bug* bug) { return !bug->canBeHurt(); });
    follow(bugs_, bugs);

    std::vector<Tank*> tanks = level_.tanks.movingBoxs();
    std::erase_if(tanks, [](const Tank* tank) { return tank->direction() != Tank::Direction::down; });
    follow(tanks_, tanks);

    const Boss* boss = level_.boss();
    note(bossSince_, boss && !boss->isBeaten() && isInView(*boss));
    note(guardSince_, level_.tools.theft.raisedGuard().has_value());
    note(blindSince_, isMostlyHidden());
    note(endNearSince_, level_.topBar.progress() && level_.topBar.progress()->stepsLeft() < finalSteps);
    // `exchange` hands back the old count while it stores the new one: going from 3 to 2 marks a
    // loss, a gain marks nothing.
    if (level_.field.lives.count() < std::exchange(lives_, level_.field.lives.count())) lifeLostAt_ = now();
}

const Boss* Eyes::boss() const {
    return hasSunkIn(bossSince_) ? level_.boss() : nullptr;
}

std::optional<Point> Eyes::guard() const {
    return hasSunkIn(guardSince_) ? level_.tools.theft.raisedGuard() : std::nullopt;
}

bool Eyes::shows(const Node& thing, Point at) const {
    const bool onField = 0 < at.x && at.x < contentSize.width && level_.tools.toolbar.isInPlayBand(at);
    if (!onField || !thing.visible) return false;

    const Layers& layers = level_.field.layers;
    const bool isCover = thing.parent() == &layers.getHolesDisplayGroups();
    const bool flies = thing.parent() == &layers.getFlyDisplayGroup();
    // A boss blinks too fast to be lost from sight.
    const double own = isCover ? 1 : thing.alpha;
    // The factors multiply: a bug at alpha 0.5 in fog of clearness 0.4 has 0.2 and shows, but
    // under a cover of 0.5 it has 0.1 and does not.
    return own * fog_.clearness(at) * (isCover || flies ? 1 : covers_.clearness(at)) >= faintest;
}

template <class Thing>
void Eyes::follow(std::vector<Sighting<Thing>>& known, const std::vector<Thing*>& present) const {
    std::vector<Sighting<Thing>> inView;
    for (Thing* thing : present) {
        if (!isInView(*thing)) continue;
        Sighting<Thing>& seen = inView.emplace_back(*thing, now(), thing->position);
        const auto before = std::ranges::find(known, thing, [](const auto& old) { return old.thing.get(); });
        // What was out of view at the last glance is not in `known`, so it too starts anew.
        if (before == known.end() || distance(before->lastPlace, seen.lastPlace) > longestStride) continue;

        seen.since = before->since;
        // Averages the old velocity with the newest to smooth it: from rest, a steady 40 points a
        // second reads as 20, 30, then 35.
        seen.velocity = (before->velocity + (seen.lastPlace - before->lastPlace) * glancesPerSecond) / 2;
    }
    known = std::move(inView);
}

bool Eyes::isInView(const Node& thing) const {
    return std::ranges::any_of(spotsOn(thing), [&](Point spot) { return shows(thing, spot); });
}

bool Eyes::isMostlyHidden() const {
    int balance = 0;
    for (const double y : {100, 200, 300, 400}) {
        for (const double x : {50, 130, 250}) balance += fog_.clearness({x, y}) < faintest ? 1 : -1;
    }
    // Of the twelve points, six hidden are enough.
    return balance >= 0;
}

void Eyes::note(Since& since, bool holds) const {
    // Keeps the first moment for as long as the fact holds; a single glance without it starts the
    // count again.
    since = holds ? Since{since.value_or(now())} : std::nullopt;
}

}  // namespace zandor
