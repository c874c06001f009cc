#pragma once

#include <deque>
#include <string>

#include "platform/display/shapes.h"
#include "platform/time/duration.h"

namespace zandor {

/// A developer's overlay that graphs the frame rate and the texture memory. The game never shows it.
///
/// It measures drawing, which the game's own clock knows nothing of, so whoever draws must feed it.
class Profiler {
public:
    /// `now` is real time, from any starting point.
    Profiler(Node& parent, Duration now);

    /// `textureMemory` is in bytes.
    void frameDrawn(Duration now, std::size_t textureMemory);

private:
    /// The last minute of one figure, scaled between its least and its greatest value.
    class Graph {
    public:
        struct Look {
            double baseline = 0;
            double greatestLabelY = 0;
            double leastLabelY = 0;
            std::string unit;
            Colour colour;
        };

        Graph(Node& parent, Look look);
        void addSample(double value);

    private:
        Look look_;
        Text& greatestLabel_;
        Text& leastLabel_;
        Node& curve_;
        std::deque<double> history_;  ///< Newest first.
    };

    /// Counts frames from some moment on.
    struct FrameCount {
        Duration since;
        int frames = 0;

        [[nodiscard]] double perSecond(Duration now) const {
            return now > since ? frames * (1s / (now - since)) : 0;
        }
    };

    Node& container_;
    Text& information_;
    Graph frameRate_;
    Graph memory_;
    FrameCount total_;
    FrameCount interval_;
};

}  // namespace zandor
