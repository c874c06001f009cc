#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/node.h"
#include "platform/time/timeline.h"

namespace zandor {

using Frames = std::vector<std::string>;

/// "iron1.png" to "iron4.png" from "iron" and 4.
Frames numberedFrames(const std::string& stem, int count);

/// A frame animation. It moves on by a fraction of a frame at every display frame of its timeline, and
/// so stands still with that. Frames are counted from 1.
class Clip : public Node {
public:
    struct Play {
        /// A frame that is left out, or that the clip lacks, stands for the first or the last.
        int startFrame = 0;
        int endFrame = 0;
        /// The number of passes; 0 or less plays for ever.
        int loop = 0;
        /// The clip removes itself after its last pass.
        bool remove = false;
        /// Called after each pass.
        std::function<void()> onPass;
    };

    /// Shows its first frame, and is not yet playing.
    Clip(Timeline& timeline, Frames frames, Size frameSize, Point at = {}, double speed = 1);

    /// Frames for each display frame, above 0 and at most 1.
    void setSpeed(double speed) { speed_ = speed; }
    [[nodiscard]] double getSpeed() const { return speed_; }

    void play(Play options) { begin(+1, std::move(options)); }
    void reverse(Play options) { begin(-1, std::move(options)); }
    /// Goes on from where it was stopped; a new clip plays all of its frames for ever.
    void play();
    void stop() { stepping_.cancel(); }

    void stopAtFrame(int frame);
    void playAtFrame(int frame);
    void nextFrame() { stopAtFrame(current_ % totalFrames() + 1); }
    void previousFrame() { stopAtFrame(current_ > 1 ? current_ - 1 : totalFrames()); }

    /// Names frames; an unknown label changes nothing.
    void setLabels(std::map<std::string, int> labels) { labels_ = std::move(labels); }
    void stopAtFrame(const std::string& label);
    void playAtFrame(const std::string& label);

    /// Shows the first of the new frames. A playing clip goes on over all of them, for ever.
    void changeFrames(Frames frames, std::optional<Size> frameSize = {});

    [[nodiscard]] int currentFrame() const { return current_; }
    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    [[nodiscard]] const std::string& currentImage() const {
        return frames_[static_cast<std::size_t>(current_ - 1)];
    }

private:
    void begin(int direction, Play options);
    void rewind(int direction, Play options);
    void step();
    void show(int frame);
    void draw(DrawList& list, const Transform& transform) const override;

    double speed_;
    double progress_ = 1;  ///< The fractional frame.
    int current_ = 1;
    int direction_ = +1;
    int totalFrames_ = 0;
    int passes_ = 0;
    Play play_;
    Frames frames_;
    Timeline& timeline_;
    ScopedTask stepping_;
    std::map<std::string, int> labels_;
};

}  // namespace zandor
