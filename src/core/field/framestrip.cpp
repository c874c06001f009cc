#include "core/field/framestrip.h"

#include "platform/display/draw_list.h"

namespace zandor {

Frames numberedFrames(const std::string& stem, int count) {
    Frames frames;
    for (int number = 1; number <= count; ++number) frames.push_back(stem + std::to_string(number) + ".png");
    return frames;
}

Clip::Clip(Timeline& timeline, Frames frames, Size frameSize, Point at, double speed)
    : Node(frameSize, at, anchor::centre),
      speed_(speed),
      totalFrames_(static_cast<int>(frames.size())),
      timeline_(timeline) {
    changeFrames(std::move(frames));
    // A resumed clip keeps its place among the frame listeners, so that passes that end on one frame
    // end in the order they would have.
    timeline.resumed.connect(*this, [this] {
        if (stepping_.pending()) takeUp();
    });
}

void Clip::play() {
    direction_ = +1;
    takeUp();
    run();
}

void Clip::takeUp() {
    if (hasOptions_) {
        current_ = play_.startFrame;  // The position stays, for the next step to go on from.
    } else {
        rewind(+1, {.onPass = std::move(play_.onPass)});
    }
}

void Clip::stopAtFrame(int frame) {
    stop();
    current_ = frame;
}

void Clip::playAtFrame(int frame) {
    if (direction_ < 0) rewind(+1, {});
    show(frame);
    run();
}

void Clip::stepByHand(int frame) {
    hasOptions_ = false;
    stopAtFrame(frame);
}

void Clip::stopAtFrame(const std::string& label) {
    if (labels_.contains(label)) stopAtFrame(labels_[label]);
}

void Clip::playAtFrame(const std::string& label) {
    if (labels_.contains(label)) playAtFrame(labels_[label]);
}

void Clip::changeFrames(Frames frames, std::optional<Size> frameSize) {
    frames_ = std::move(frames);
    size = frameSize.value_or(size);
    labels_.clear();
    rewind(+1, {});
}

void Clip::begin(int direction, Play options) {
    // Being called back after each pass is no range to go on with.
    hasOptions_ = options.startFrame != 0 || options.endFrame != 0 || options.loop != 0 || options.remove;
    rewind(direction, std::move(options));
    run();
}

void Clip::rewind(int direction, Play options) {
    const auto orElse = [this](int frame, bool first) {
        if (frame >= 1 && frame <= frameCount()) return frame;
        return first ? 1 : frameCount();
    };
    direction_ = direction;
    play_ = std::move(options);
    play_.startFrame = orElse(play_.startFrame, direction > 0);
    play_.endFrame = orElse(play_.endFrame, direction < 0);
    passes_ = 0;
    show(play_.startFrame);
}

void Clip::run() {
    stepping_ = timeline_.everyFrame([this] { step(); }).endsWith(*this);
}

void Clip::step() {
    progress_ += speed_ * direction_;
    constexpr double slack = 1e-9;  // Ten steps of 0.1 make a whole frame.
    const int frame =
        static_cast<int>(direction_ > 0 ? std::floor(progress_ + slack) : std::ceil(progress_ - slack));

    if (frame != play_.endFrame + direction_) {
        current_ = frame;
        // A range whose end lies before its start runs round the ends of the strip.
        if (frame < 1 || frame > frameCount()) show(direction_ > 0 ? 1 : frameCount());
        return;
    }

    if (play_.loop > 0 && ++passes_ >= play_.loop) {
        stop();
        show(play_.endFrame);
        if (play_.remove) remove();
    } else {
        show(play_.startFrame);
    }
    if (const auto onPass = play_.onPass) onPass();  // A copy, since it may start another play.
}

void Clip::show(int frame) {
    current_ = frame;
    progress_ = frame;
}

void Clip::draw(DrawList& list, const Transform& transform) const {
    list.items.emplace_back(PictureItem{.file = currentImage(), .placement = placement(transform)});
}

}  // namespace zandor
