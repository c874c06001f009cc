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
/// so stands still with that. When the timeline resumes, a clip that was playing takes up its play again
/// as `play()` would, in the way it was going. Frames are counted from 1.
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
    /// After a play or reverse with options, goes on forward with what is left of it: the start frame shows
    /// until the next step carries on from where the clip stood. Otherwise plays all frames for ever from the
    /// first, and still calls back after each pass if the last play asked for that alone.
    void play();
    /// The shown frame and what is left of the play stay.
    void stop() { stepping_.cancel(); }

    /// Shows that frame without moving the play on, so that `play()` still goes on from where it stood.
    void stopAtFrame(int frame);
    void playAtFrame(int frame);
    /// These end what was left of the last play.
    void nextFrame() { stepByHand(current_ % frameCount() + 1); }
    void previousFrame() { stepByHand(current_ > 1 ? current_ - 1 : frameCount()); }

    /// Names frames; an unknown label changes nothing.
    void setLabels(std::map<std::string, int> labels) { labels_ = std::move(labels); }
    void stopAtFrame(const std::string& label);
    void playAtFrame(const std::string& label);

    /// Shows the first of the new frames. A playing clip goes on over all of them, for ever.
    void changeFrames(Frames frames, std::optional<Size> frameSize = {});

    [[nodiscard]] int currentFrame() const { return current_; }
    /// As many as it was made with, whatever frames it shows now.
    [[nodiscard]] int totalFrames() const { return totalFrames_; }
    [[nodiscard]] const std::string& currentImage() const {
        return frames_[static_cast<std::size_t>(current_ - 1)];
    }

private:
    [[nodiscard]] int frameCount() const { return static_cast<int>(frames_.size()); }
    /// What `play()` does, but for the way it goes and its place among the frame listeners.
    void takeUp();
    void begin(int direction, Play options);
    void rewind(int direction, Play options);
    void run();
    void stepByHand(int frame);
    void step();
    void show(int frame);
    void draw(DrawList& list, const Transform& transform) const override;

    double speed_;
    double progress_ = 1;  ///< The fractional frame.
    int current_ = 1;
    int direction_ = +1;
    int totalFrames_;
    int passes_ = 0;
    Play play_;
    /// The last play or reverse was given a range, a count or removal, which a play without options goes on
    /// with.
    bool hasOptions_ = false;
    Frames frames_;
    Timeline& timeline_;
    ScopedTask stepping_;
    std::map<std::string, int> labels_;
};

}  // namespace zandor
