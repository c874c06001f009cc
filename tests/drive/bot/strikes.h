#pragma once

#include <optional>
#include <vector>

#include "drive/bot/aim.h"
#include "drive/bot/belt.h"

namespace zandor {

/// The fight with the finger and the tools that never run out: hammer, racket, capsule and knife.
/// Each move is one touch, and tells whether it was made.
class Strikes {
public:
    Strikes(const Aim& aim, Belt& belt, Hand& hand) : aim_(aim), belt_(belt), hand_(hand) {}

    /// Goes for the most urgent threat within reach, or takes up a better tool for it.
    bool attack(const std::vector<Threat>& threats);
    bool attack(const Boss& boss);

    /// Whether more is coming than the hand can deal with in the time that is left.
    [[nodiscard]] bool isOverrun(const std::vector<Threat>& threats) const;

private:
    [[nodiscard]] double touchesToKill(const Threat& threat, Tool tool) const;
    [[nodiscard]] double fewestTouches(const Threat& threat) const;
    [[nodiscard]] Tool bestToolFor(const Threat& first, const std::vector<Threat>& threats) const;
    bool strikeBeforeChanging(const std::vector<Threat>& threats);
    bool strike(const Threat& threat, const std::vector<Threat>& threats);
    void slash(Point start, const std::vector<Threat>& threats);

    const Aim& aim_;
    Belt& belt_;
    Hand& hand_;
};

}  // namespace zandor
