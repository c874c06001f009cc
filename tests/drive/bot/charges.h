#pragma once

#include <vector>

#include "drive/bot/aim.h"
#include "drive/bot/belt.h"

namespace zandor {

/// When and where to spend the tools that run out. Each move is one touch, and tells whether it was made.
class Charges {
public:
    Charges(const Eyes& eyes, const Aim& aim, Belt& belt, Hand& hand)
        : eyes_(eyes), aim_(aim), belt_(belt), hand_(hand) {}

    /// Puts down what has been taken up, and keeps the mist of a running spray thick.
    bool followThrough(const std::vector<Threat>& threats);
    /// Sets off what is made for the very thing in view: the radars and the remote.
    bool counter(const std::vector<Threat>& threats);
    /// Takes up or sets off the strongest help that there is.
    bool relieve(const std::vector<Threat>& threats);

    /// Bars the way of bugs that get through unseen.
    bool stopLeak();
    /// Spends what there is no more reason to save.
    bool useUp();

    /// Lays poison where only a bug that gets past the finger will find it.
    bool layBait();

    /// Those still at work.
    const std::vector<Trap>& traps();

private:
    [[nodiscard]] bool isStanding(Tool tool, Duration longerThan = 0s) const;
    [[nodiscard]] bool helps(Tool tool, const std::vector<Threat>& threats) const;
    bool pick(Tool tool);
    bool putDown(const std::vector<Threat>& threats);
    void sprayAcross();

    const Eyes& eyes_;
    const Aim& aim_;
    Belt& belt_;
    Hand& hand_;
    std::vector<Trap> traps_;
    std::size_t baitsLaid_ = 0;
};

}  // namespace zandor
