#pragma once

#include <optional>
#include <vector>

#include "drive/bot/veil.h"
#include "levels/level.h"

namespace zandor {

/// A bug, a tank or the boss that is in view.
template <class Thing>
struct Sighting {
    Handle<Thing> thing;
    /// When it came into view, or last jumped.
    Duration since;
    Point lastPlace;
    /// In points a second.
    Point velocity;
};

/// What a player can see of a level. It tells of nothing that has not been in view for the whole of the
/// last `reactionTime`.
class Eyes {
public:
    static constexpr Duration reactionTime = 250ms;
    static constexpr int stepsPerGlance = 3;

    Eyes(const Level& level, Album& album);

    void glance();
    /// The time that the level has been watched.
    [[nodiscard]] Duration now() const { return 1ms * (glances_ * stepsPerGlance * 1000 / stepsPerSecond); }

    /// Those that can be hurt.
    [[nodiscard]] std::vector<Sighting<Bug>> bugs() const { return noticed(bugs_); }
    /// Those that drive down.
    [[nodiscard]] std::vector<Sighting<Tank>> tanks() const { return noticed(tanks_); }
    /// Null unless it is in view and unbeaten.
    [[nodiscard]] const Boss* boss() const;
    /// The button that stops a theft.
    [[nodiscard]] std::optional<Point> guard() const;
    /// Whether smoke or night hides most of the field.
    [[nodiscard]] bool isBlinded() const { return hasSunkIn(blindSince_); }

    /// Whether a life has just been lost.
    [[nodiscard]] bool isAlarmed() const { return hasSunkIn(lifeLostAt_) && now() - *lifeLostAt_ < 2s; }
    /// Whether the top bar's marker is nearly home.
    [[nodiscard]] bool isEndNear() const { return hasSunkIn(endNearSince_); }

    /// Whether `thing` can be made out at that place, between the bars and through all that lies over it.
    [[nodiscard]] bool shows(const Node& thing, Point at) const;

private:
    using Since = std::optional<Duration>;

    template <class Thing>
    void follow(std::vector<Sighting<Thing>>& known, const std::vector<Thing*>& present) const;
    [[nodiscard]] bool isInView(const Node& thing) const;
    [[nodiscard]] bool isMostlyHidden() const;
    void note(Since& since, bool holds) const;
    [[nodiscard]] bool hasSunkIn(Since since) const { return since && now() - *since >= reactionTime; }

    template <class Thing>
    [[nodiscard]] std::vector<Sighting<Thing>> noticed(std::vector<Sighting<Thing>> known) const {
        std::erase_if(known, [this](const auto& seen) { return !seen.thing || !hasSunkIn(seen.since); });
        return known;
    }

    const Level& level_;
    Album& album_;
    int glances_ = 0;
    Veil covers_;
    Veil fog_;
    std::vector<Sighting<Bug>> bugs_;
    std::vector<Sighting<Tank>> tanks_;
    Since bossSince_;
    Since guardSince_;
    Since blindSince_;
    Since endNearSince_;
    std::optional<int> lives_;
    Since lifeLostAt_;
};

/// Places on the screen all over a body, its middle first, and none so near its edge as to be a fluke.
std::array<Point, 9> spotsOn(const Node& body);

}  // namespace zandor
