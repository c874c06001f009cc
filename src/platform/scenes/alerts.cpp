#include "platform/scenes/alerts.h"

#include "platform/display/shapes.h"
#include "platform/display/touch_area.h"

namespace zandor {
namespace {

constexpr Size panelSize{280, 170};
constexpr Size buttonSize{104, 40};
constexpr double buttonSpacing = 120;

}  // namespace

void Alerts::show(Alert alert) {
    waiting_.push_back(std::move(alert));
    if (waiting_.size() == 1) open(waiting_.front());
}

bool Alerts::press(std::size_t index) {
    if (!isOpen() || index >= waiting_.front().buttons.size()) return false;
    const std::function<void()> action = waiting_.front().buttons[index].action;
    waiting_.pop_front();
    view_.removeChildren();
    touches_.dropTouches();
    if (isOpen()) open(waiting_.front());
    if (action) action();
    return true;
}

void Alerts::open(const Alert& alert) {
    touches_.dropTouches();
    view_.add<Rectangle>(screen_, black).alpha = 0.6;

    Node& panel = view_.add<Image>(Picture{"alert_panel.png", panelSize}, contentCentre);
    panel.add<Text>(alert.title, lightText(22), Point{0, -55});
    panel.add<Text>(alert.text,
                    TextStyle{.size = 16, .colour = {26, 15, 0}, .centred = true, .wrapWidth = 240},
                    Point{0, -2});

    const double firstX = -buttonSpacing * static_cast<double>(alert.buttons.size() - 1) / 2;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        const Point centre{firstX + buttonSpacing * static_cast<double>(i), 50};
        Node& button = panel.add<Image>(Picture{"alert_button.png", buttonSize}, centre);
        button.add<Text>(alert.buttons[i].label, lightText(18), Point{0, -1});
        onPhase(button, TouchPhase::ended, [this, i] { press(i); });
    }
    opened(alert);
}

}  // namespace zandor
