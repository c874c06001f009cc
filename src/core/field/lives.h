#pragma once

#include <optional>

#include "core/game/sounds.h"

namespace zandor {

/// The lives of a story level. The two modes have none, and nothing changes them.
class Lives {
public:
    Lives(Sounds& sounds, std::optional<int> count) : sounds_(sounds), count_(count) {}

    [[nodiscard]] std::optional<int> count() const { return count_; }

    void changeLives(int amount) {
        if (!count_) return;
        setLives(*count_ + amount);
        if (*count_ > 0 && amount == -1) sounds_.playSound(Sound::bugEscped);
    }

    void setLives(int lives) {
        if (!count_) return;
        count_ = lives;
        changed(lives);
        if (lives <= 0) ranOut();
    }

    Signal<int> changed;
    Signal<> ranOut;

private:
    Sounds& sounds_;
    std::optional<int> count_;
};

}  // namespace zandor
