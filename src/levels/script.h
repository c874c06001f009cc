#pragma once

#include <functional>
#include <map>
#include <vector>

#include "bugs/paths/paths.h"
#include "bugs/random_stream.h"
#include "bugs/tank.h"
#include "bugs/waves.h"
#include "core/field/decorations.h"
#include "core/field/night.h"
#include "tools/nest.h"

namespace zandor {

class Level;
class Script;

/// A line on which the bugs take `speed` a step at first, and `then` from the height `fromY` on.
struct TwoSpeedPace {
    int count = 1;
    Duration speed = slow;
    Duration then = high;
    Number fromY = 0;
    Duration every = 0ms;
};

/// One row of a level's timetable: some ticks, and what happens at each of them.
/// What happens at one tick happens in the order written, and draws its random values then.
class Cue {
public:
    using Action = std::function<void(Level&)>;

    Cue(Script& script, std::vector<double> ticks) : script_(script), ticks_(std::move(ticks)) {}

    // Narrowing the ticks.

    /// Those that leave the same remainder as `like`: by default the multiples of `interval`.
    [[nodiscard]] Cue every(int interval, int like = 0) const;
    [[nodiscard]] Cue even() const { return every(2); }
    [[nodiscard]] Cue odd() const { return every(2, 1); }
    [[nodiscard]] Cue except(const Cue& others) const;
    [[nodiscard]] Cue plus(const Cue& others) const;
    /// For `of` things that take turns: the ticks of the one that comes `place`th, counted from 1.
    [[nodiscard]] Cue turn(int place, int of) const;

    // Bugs.

    Cue& line(Spot start, const BugKind& kind, Pace pace = {});
    Cue& twoSpeedLine(Spot start, const BugKind& kind, TwoSpeedPace pace);
    Cue& path(const BugPath& path, const BugKind& kind, Pace pace = {});
    Cue& route(const Route& route, const BugKind& kind, RoutePace pace = {});
    /// The same down each of several routes.
    Cue& routes(std::initializer_list<Route> routes, const BugKind& kind, RoutePace pace = {});
    Cue& stream(PathSelector selector, const BugKinds& kinds, StreamPace pace = {});
    Cue& jumper(const BugKind& kind, int hops);
    Cue& wave(const Wave& wave);
    /// Starts at the first of the ticks, or at `start`; a part that falls on none of them is left out.
    Cue& wave(const TimedWave& wave) { return this->wave(wave, ticks_.front()); }
    Cue& wave(const TimedWave& wave, double start);

    // Set pieces.

    /// Starts well above the screen.
    Cue& tank(double x, TankSpeeds speeds = {});
    Cue& hole(Spot at, Duration inside, const std::vector<Spot>& exits);
    Cue& nest(Point at, NestSpec spec = {});
    Cue& mushroom(Spot at);
    Cue& earthquake(Duration time);
    Cue& night(const NightBands& bands, Duration fadeTime = 0ms);

    Cue& checkIfWon(Duration delay);
    Cue& call(const Action& action);
    /// Strikes out all that earlier rows do at these ticks, for a level that varies another.
    Cue& clear();

private:
    [[nodiscard]] bool holds(double tick) const;
    [[nodiscard]] Cue keeping(const std::function<bool(double)>& keep) const;

    Script& script_;
    std::vector<double> ticks_;  ///< Rising.
};

/// The vocabulary that story levels are written in. A level is a function that fills in a script, afresh
/// for each game. Tick 0 comes one period after the level opens.
class Script {
public:
    struct Setting {
        Picture room;
        /// In seconds; the last tick is one period less.
        int length = 0;
        /// With half a second there are half ticks too: 0, 0.5, 1 and so on.
        Duration period = 1s;
    };

    explicit Script(Random& random) : random_(random) {}

    /// Comes before any row.
    void setUp(Setting setting) { setting_ = std::move(setting); }
    /// For a level that varies another.
    void setLength(int length) { setting_.length = length; }
    /// Furniture, bottom to top.
    void place(std::initializer_list<void (*)(Field&)> decorations);
    void place(void (*decoration)(Field&, Point), Point at);

    /// Settles a spot now, for the whole game.
    [[nodiscard]] Point draw(Spot spot) const { return spot.draw(random_); }

    /// While the level is being built.
    [[nodiscard]] Cue atStart() { return {*this, {beforeTheClock}}; }

    /// The ticks named, in rising order.
    template <class... Ticks>
    [[nodiscard]] Cue at(Ticks... ticks) {
        return {*this, {static_cast<double>(ticks)...}};
    }

    /// Both ends included.
    [[nodiscard]] Cue during(double first, double last);
    /// To the level's end: room for the whole of a timed wave.
    [[nodiscard]] Cue from(double first) { return during(first, setting_.length); }

    [[nodiscard]] const Setting& setting() const { return setting_; }
    void begin(Level& level) const { perform(beforeTheClock, level); }
    void perform(double tick, Level& level) const;

private:
    friend class Cue;

    static constexpr double beforeTheClock = -1;

    Random& random_;
    Setting setting_;
    std::multimap<double, Cue::Action> rows_;
};

using LevelScript = void (*)(Script& level);

}  // namespace zandor
