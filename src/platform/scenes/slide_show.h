#pragma once

#include <optional>
#include <vector>

#include "platform/display/touch_router.h"
#include "platform/time/timeline.h"

namespace zandor {

/// Slides side by side, one of them in view. The player swipes to another, or taps its edge or its
/// page mark; only the slide in view gets taps of its own.
class SlideShow {
public:
    struct Options {
        /// Where the slide in view lies.
        Box frame;
        double gap = 0;
        /// The middle of the row of page marks.
        Point marks;
    };

    SlideShow(Node& parent, Clock& clock, TouchRouter& touches, Options options);

    /// Gives an empty slide to the right of the others, with its origin at its top-left corner.
    Node& addSlide();

private:
    struct Page {
        Node& cover;  ///< Takes the taps of a slide that is out of view.
        Node& darkMark;
    };

    struct Drag {
        Touch start;
        double stripStart = 0;
    };

    /// Adds a page mark, and returns the picture that darkens it.
    Node& renderSlideBtn(int index);
    bool onTouch(const Touch& touch);
    void follow(double shift);
    void release(double shift);
    void show(int slide);
    void markSlideInView();

    [[nodiscard]] double pitch() const { return options_.frame.size().width + options_.gap; }
    [[nodiscard]] int lastSlide() const { return static_cast<int>(pages_.size()) - 1; }

    Options options_;
    TouchRouter& touches_;
    Timeline timeline_;
    Node& view_;
    Node& strip_;
    Node& marks_;
    std::vector<Page> pages_;
    int current_ = 0;
    std::optional<Drag> drag_;
    ScopedTask snap_;
};

}  // namespace zandor
