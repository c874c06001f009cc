#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/node.h"
#include "platform/time/timeline.h"

namespace zandor {

class Folder;

/// The frames of an animation, packed into one picture with their clear borders cut away. All in points.
struct SpriteSheetData {
    struct Frame {
        /// Where the frame lies in the sheet.
        Box textureRect;
        /// Where that piece sits in the untrimmed frame.
        Box spriteColorRect;
        /// The untrimmed frame.
        Size spriteSourceSize;
    };

    std::string image;
    std::vector<Frame> frames;
};

/// Reads the frames of the picture NAME.png from NAME.json beside it; throws with that file's name.
SpriteSheetData getSpriteSheetData(const Folder& assets, const std::string& name);

struct Sequence {
    /// Frames are numbered from 1.
    int firstFrame = 1;
    int frameCount = 1;
    /// Of one pass.
    Duration time;
    /// The number of passes, or `forever`.
    int loops = 1;
};

/// Shows a sequence of a sheet's frames. Its box is the untrimmed frame. It waits on its first frame
/// until it is played, and stands still while its timeline does.
class Sprite : public Node {
public:
    Sprite(Timeline& timeline, SpriteSheetData sheet, Sequence sequence, Point at);

    /// Goes on after a pause, or else from the first frame.
    void play();
    void pause() { timer_.pause(); }
    void restart();

    /// Its number in the sheet.
    [[nodiscard]] int currentFrame() const {
        return sequence_.firstFrame + framesShown_ % sequence_.frameCount;
    }

    /// Called when the last frame of the last pass has had its time; that frame stays.
    std::function<void()> onEnd;

private:
    void advance();
    void draw(DrawList& list, const Transform& transform) const override;
    [[nodiscard]] const SpriteSheetData::Frame& frame() const;

    Timeline& timeline_;
    SpriteSheetData sheet_;
    Sequence sequence_;
    int framesShown_ = 0;
    Task timer_;
};

}  // namespace zandor
