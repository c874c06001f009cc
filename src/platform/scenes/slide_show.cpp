/*
 * Moves a row of slides past a fixed frame by shifting the one strip that holds them. A touch
 * records where the finger and the strip began, its moves shift the strip from there, and its end
 * picks a page. Swipes, covers and page marks all lead to show(), which sets current_, starts the
 * tween and updates the marks.
 */
#include "platform/scenes/slide_show.h"

#include "platform/display/shapes.h"
#include "platform/display/touch_area.h"

namespace zandor {
namespace {

/// A finger that has gone this far turns the page.
constexpr double swipeLength = 30;
/// The share of the finger's way that the slides follow beyond the first and the last.
constexpr double giveAtTheEnds = 0.3;

constexpr Size markSize{15, 13};
constexpr double markSpacing = 22;

}  // namespace

SlideShow::SlideShow(Node& parent, Clock& clock, TouchRouter& touches, Options options)
    : options_(options),
      touches_(touches),
      timeline_(clock),
      view_(parent.add()),
      strip_(view_.add()),
      marks_(parent.add()) {
    addTouchArea(view_, {0, options.frame.top, contentSize.width, options.frame.bottom});
    view_.onTouch = [this](const Touch& touch) { return onTouch(touch); };
}

Node& SlideShow::addSlide() {
    const int index = lastSlide() + 1;
    Node& holder = strip_.add();
    // With a frame that starts at 20 and is 280 wide, and a gap of 10, slide 2 lies at 600;
    // show(2) moves the strip to -580, which brings that slide to 20.
    holder.position = {options_.frame.left + pitch() * index, options_.frame.top};
    Node& slide = holder.add();
    Node& cover = addTouchArea(holder, Box::fromCorner({}, options_.frame.size()));
    cover.onTap = [this, index] { show(index); };

    pages_.push_back({cover, renderSlideBtn(index)});
    markSlideInView();
    return slide;
}

Node& SlideShow::renderSlideBtn(int index) {
    Node& mark = marks_.add();
    mark.position.x = markSpacing * index;
    // Each new mark centres the row again: with three, the last is at 44, so the row starts 22 to
    // the left of its middle.
    marks_.position = options_.marks - mark.position / 2;
    mark.onTap = [this, index] { show(index); };
    addTouchArea(mark, Box::around({}, {markSpacing, 2 * markSpacing}));
    mark.add<Image>(Picture{"btn_slide.png", markSize});
    return mark.add<Image>(Picture{"btn_slide_off.png", markSize});
}

bool SlideShow::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        snap_.cancel();
        drag_ = {.start = touch, .stripStart = strip_.position.x};
        // The callback ends the drag with no shift, so the strip goes back to the current slide.
        touches_.focus(touch, view_, [this] { release(0); });
    }
    if (!drag_ || drag_->start.finger != touch.finger) return false;

    const double shift = touch.position.x - drag_->start.position.x;
    follow(shift);
    if (touch.phase == TouchPhase::ended) release(shift);
    return true;
}

void SlideShow::follow(double shift) {
    const double wanted = drag_->stripStart + shift;
    const double allowed = std::clamp(wanted, -pitch() * lastSlide(), 0.0);
    // Between the first and last slide both values agree. A pull of 50 to the right on the first
    // slide allows 0 and wants 50, which gives 15.
    strip_.position.x = std::lerp(allowed, wanted, giveAtTheEnds);
}

void SlideShow::release(double shift) {
    drag_.reset();
    // One page at most, however long the swipe: -30 goes to the next, 30 to the one before, and 29
    // stays.
    const int turn = shift <= -swipeLength ? 1 : shift >= swipeLength ? -1 : 0;
    show(std::clamp(current_ + turn, 0, lastSlide()));
}

void SlideShow::show(int slide) {
    current_ = slide;
    snap_ = timeline_.tween(strip_, {.x = -pitch() * slide, .time = 300ms, .easing = easing::outQuad});
    markSlideInView();
}

void SlideShow::markSlideInView() {
    for (int index = 0; const Page& page : pages_) {
        page.cover.takesTouchesWhileHidden = page.darkMark.visible = index++ != current_;
    }
}

}  // namespace zandor
