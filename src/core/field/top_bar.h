#pragma once

#include <optional>

#include "core/field/field.h"

namespace zandor {

/// The scale in the top bar, whose marker shows a level's time, a boss's hits or the endless mode's kills.
class ProgressBar {
public:
    /// The marker crosses the scale in `steps` steps.
    ProgressBar(Node& marker, int steps) : progressIcon_(marker), maxLength_(steps) {}

    void doTimeStep() { progressIcon_.position.x += stepValue(); }
    /// Puts the marker so many steps from the start, at most at the end.
    void doTimeStep(int steps) {
        progressIcon_.position.x = startPosition + stepValue() * std::min(steps, maxLength_);
    }

    [[nodiscard]] double stepsLeft() const {
        return (startPosition + maxLevelTime - progressIcon_.position.x) / stepValue();
    }
    [[nodiscard]] int maxLength() const { return maxLength_; }
    /// The marker stays where it is; only its later steps change.
    void setMaxLength(int steps) { maxLength_ = steps; }

    /// Where the scale begins and how long it is, in points.
    static constexpr double startPosition = 150;
    static constexpr double maxLevelTime = 94;

private:
    [[nodiscard]] double stepValue() const { return maxLevelTime / maxLength_; }

    Node& progressIcon_;
    int maxLength_;
};

/// The bar along the top of a level: score, lives, progress and the pause button.
class TopBar {
public:
    enum class Style { plain, boss, child };

    /// The child mode's bar has no scale, and takes no steps.
    TopBar(Field& field, Style style, int steps);

    /// A text where the lives would be, or at any other `left`.
    Text& addLabel(std::string text, double left);

    [[nodiscard]] ProgressBar& progressBar() { return progressBar_.value(); }
    [[nodiscard]] const std::optional<ProgressBar>& progress() const { return progressBar_; }

    Signal<> pausePressed;

private:
    void addLives();

    Field& field_;
    Node& view_;
    std::optional<ProgressBar> progressBar_;
};

}  // namespace zandor
