#include "platform/scenes/alerts.h"

#include <algorithm>
#include <cmath>

#include "platform/display/shapes.h"
#include "platform/display/touch_area.h"
#include "platform/letters.h"

namespace zandor {
namespace {

constexpr const char* panelFile = "alert_panel.png";
constexpr Size panelSize{280, 170};
/// The middle of the title band, below the panel's top.
constexpr double titleDrop = 30;
/// The text lies between the top of the panel's paper and the tops of the buttons, which stand this far
/// above the panel's foot.
constexpr double paperTop = 51;
constexpr double buttonsRise = 55;
/// When the panel grows, these rows of its picture keep their size: the title band with the paper's top
/// edge, and the paper's foot. The plain paper between them is stretched.
constexpr double headHeight = 62;
constexpr double footHeight = 20;
/// Left bare between a panel and the screen's top and bottom edges.
constexpr double screenMargin = 10;

constexpr Size buttonSize{104, 40};
constexpr double buttonSpacing = 120;
constexpr TextStyle textStyle{.size = 16, .colour = {26, 15, 0}, .centred = true, .wrapWidth = 240};
/// No alert's letters shrink below this. In the smallest window that the game opens by itself, of half a
/// pixel to the point, they are then 7 pixels high, and still read.
constexpr double smallestLetters = 14;

/// The panel's picture at a height of at least its own.
Node& addPanel(Node& parent, double height) {
    if (height == panelSize.height) return parent.add<Image>(Picture{panelFile, panelSize}, contentCentre);

    Node& panel = parent.add(Size{panelSize.width, height}, contentCentre, anchor::centre);
    const auto addSlice = [&](double top, double shownHeight, Box part) {
        auto& slice = panel.add<Image>(Picture{panelFile, {panelSize.width, shownHeight}},
                                       Point{0, top - height / 2}, anchor::topCentre);
        slice.part = part;
    };
    const double footTop = panelSize.height - footHeight;
    addSlice(0, headHeight, {0, 0, panelSize.width, headHeight});
    addSlice(headHeight, height - headHeight - footHeight, {0, headHeight, panelSize.width, footTop});
    addSlice(height - footHeight, footHeight, {0, footTop, panelSize.width, panelSize.height});
    return panel;
}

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

    // The panel grows to hold its text, as far as the screen allows; beyond that the letters shrink, and
    // past the smallest that read, the text loses its middle.
    const double tallest = screen_.size().height - 2 * screenMargin;
    const auto [text, look] = fitted(alert.text, {textStyle.wrapWidth, tallest - paperTop - buttonsRise});
    const double textHeight = host_.textSize(text, look).height;
    const double height = std::max(panelSize.height, std::ceil(textHeight + paperTop + buttonsRise));

    Node& panel = addPanel(view_, height);
    panel.add<Text>(alert.title, lightText(22), Point{0, titleDrop - height / 2});
    panel.add<Text>(text, look, Point{0, (paperTop - buttonsRise) / 2});

    const double firstX = -buttonSpacing * static_cast<double>(alert.buttons.size() - 1) / 2;
    const double buttonsY = height / 2 - buttonsRise + buttonSize.height / 2;
    for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
        const Point centre{firstX + buttonSpacing * static_cast<double>(i), buttonsY};
        Node& button = panel.add<Image>(Picture{"alert_button.png", buttonSize}, centre);
        button.add<Text>(alert.buttons[i].label, lightText(18), Point{0, -1});
        onPhase(button, TouchPhase::ended, [this, i] { press(i); });
    }
    opened(alert);
}

Alerts::Fitted Alerts::fitted(const std::string& text, Size room) const {
    Fitted shown{text, textStyle};
    const auto fits = [&] {
        const Size size = host_.textSize(shown.text, shown.look);
        return size.width <= room.width && size.height <= room.height;
    };
    // In small steps, because the lines break afresh at every size.
    while (!fits() && shown.look.size > smallestLetters) {
        shown.look.size = std::max(smallestLetters, shown.look.size * 0.95);
    }
    if (fits()) return shown;

    // The fewest bytes to leave out of the middle, found by halves, keeping the head and the tail, which
    // say what the text is about.
    const auto without = [&](std::size_t count) {
        const std::size_t from = letterStart(text, (text.size() - count) / 2);
        return text.substr(0, from) + "\u2026" + text.substr(letterStart(text, from + count));
    };
    std::size_t fitting = text.size();
    for (std::size_t tooFew = 0; fitting - tooFew > 1;) {
        const std::size_t count = tooFew + (fitting - tooFew) / 2;
        shown.text = without(count);
        (fits() ? fitting : tooFew) = count;
    }
    shown.text = without(fitting);
    return shown;
}

}  // namespace zandor
