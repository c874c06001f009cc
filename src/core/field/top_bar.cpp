/*
 * Builds the bar in its own layer and ties its labels to the field's signals, so that score and
 * lives update themselves. Only the plain and boss styles get a progress marker, so
 * `progressBar()` throws for the child style. A touch that ends on the pause area goes out through
 * `pausePressed`.
 */
#include "core/field/top_bar.h"

#include "platform/display/touch_area.h"

namespace zandor {

TopBar::TopBar(Field& field, Style style, int steps) : field_(field), view_(field.layers.getTopBarDG()) {
    const bool child = style == Style::child;
    // On a tall screen this is above the content, by 26.5 points at most.
    view_.position.y = field.layout.screenTopOriginPoint;
    view_.add<Image>(Picture{child ? "childtopbar.png" : "topbar.png", {320, 40}}, Point{}, anchor::topLeft);

    if (child) addLabel("Score :  ", 10);
    Text& scoreLabel = addLabel("0", child ? 90 : 88);
    field.score.changed.connect([&scoreLabel](int score) { scoreLabel.text = std::to_string(score); });
    addLives();

    if (!child) {
        const Picture marker =
            style == Style::boss ? Picture{"boss_head.png", {24, 20}} : Picture{"golden_bug.png", {20, 21}};
        // `steps` must be above 0, since it divides the scale: 47 steps move the marker 2 points
        // each.
        progressBar_.emplace(view_.add<Image>(marker, Point{ProgressBar::startPosition, 17}, anchor::right),
                             steps);
    }

    onPhase(addTouchArea(view_, Box::around({298, 16}, {80, 32})), TouchPhase::ended,
            [this] { pausePressed(); });
}

Text& TopBar::addLabel(std::string text, double left) {
    return view_.add<Text>(std::move(text), lightText(18), field_.layout.text({left, 6}), anchor::topLeft);
}

void TopBar::addLives() {
    const std::optional<int> lives = field_.lives.count();
    if (!lives) return;
    Text& livesLabel = addLabel(std::to_string(*lives), 38);
    // A tank may take more lives than there are.
    field_.lives.changed.connect(
        [&livesLabel](int left) { livesLabel.text = std::to_string(std::max(left, 0)); });
    view_.add<Image>(Picture{"soul.png", {35, 33}}, Point{18, 15});
}

}  // namespace zandor
