#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/style.h"
#include "platform/display/touch_router.h"
#include "platform/host.h"
#include "platform/signal.h"

namespace zandor {

struct Alert {
    struct Button {
        std::string label;
        std::function<void()> action;
    };

    std::string title;
    std::string text;
    std::vector<Button> buttons;
};

/// Questions drawn over everything else, one at a time. An open one takes all input, while the game
/// runs on behind it. Its panel grows to hold a long text.
class Alerts {
public:
    Alerts(Node& parent, Box screen, TouchRouter& touches, Host& host)
        : view_(parent.add()), screen_(screen), touches_(touches), host_(host) {}

    /// Shown at once, or when those before it have been answered.
    void show(Alert alert);

    /// Answers the open alert with its button of that index; false when there is no such button.
    bool press(std::size_t index);

    [[nodiscard]] bool isOpen() const { return !waiting_.empty(); }
    [[nodiscard]] Node& view() const { return view_; }

    Signal<const Alert&> opened;

private:
    void open(const Alert& alert);
    struct Fitted {
        std::string text;
        TextStyle look;
    };

    /// An alert's text and its style, fitted to `room`: its letters made smaller if they must be, but no
    /// smaller than can be read, and past that with the middle of the text left out.
    [[nodiscard]] Fitted fitted(const std::string& text, Size room) const;

    Node& view_;
    Box screen_;
    TouchRouter& touches_;
    Host& host_;
    std::deque<Alert> waiting_;  ///< The first is the open one.
};

}  // namespace zandor
