/*
 * Draws a panel with two graphs, frame rate and texture memory, and a line of current figures.
 * frameDrawn is to be called once per frame: it counts the frame in a running total and in a short
 * interval, rewrites the line each time, and hands the graphs a sample when the interval has
 * lasted a second. Each graph keeps its recent samples and draws its curve anew from them.
 */
#include "menus/spare/profiler.h"

namespace zandor {
namespace {

// With a sample about once a second, this is roughly the last minute.
constexpr std::size_t historyLength = 60;
constexpr double graphLeft = 65;
constexpr Size graphSize{240, 35};

Node& addPanel(Node& parent) {
    Node& container = parent.add();
    container.add<Rectangle>(Box::fromCorner({}, {contentSize.width, 120}), Colour{0, 0, 0, 128});
    return container;
}

Text& addLabel(Node& parent, double size, Point at, Point reference) {
    return parent.add<Text>("", TextStyle{.size = size, .colour = {204, 204, 204}, .font = Font::system}, at,
                            reference);
}

void backline(Node& parent, Point from, Point way) {
    parent.add<Line>(from, from + way, 1, Colour{255, 255, 255, 50});
}

// Cuts the fraction off and does not round: 59.9 becomes "59".
std::string whole(double value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

Profiler::Graph::Graph(Node& parent, Look look)
    : look_(std::move(look)),
      greatestLabel_(addLabel(parent, 9, {17, look_.greatestLabelY}, anchor::topLeft)),
      leastLabel_(addLabel(parent, 9, {17, look_.leastLabelY}, anchor::topLeft)),
      curve_(parent.add()) {
    // The curve's node has its origin at the graph's lower left corner, so points need only their
    // offset from there, with negative y going up.
    curve_.position = {graphLeft, look_.baseline};
    backline(parent, curve_.position, {0, -graphSize.height});
    backline(parent, curve_.position, {graphSize.width, 0});
    curve_.toFront();
}

void Profiler::Graph::addSample(double value) {
    // The newest sample goes to the front, so an index in the history is also its age.
    history_.push_front(value);
    if (history_.size() > historyLength) history_.pop_back();

    const double least = std::ranges::min(history_);
    const double greatest = std::ranges::max(history_);
    leastLabel_.text = whole(least) + " " + look_.unit;
    greatestLabel_.text = whole(greatest) + " " + look_.unit;

    // When all samples are equal the true range is 0; 1 avoids the division by zero and lays the
    // curve flat on the baseline.
    const double range = greatest > least ? greatest - least : 1;
    const auto pointOf = [&](std::size_t age) {
        // Age 0 is at the left edge and age 59 at 240, the right one. A value midway between least
        // and greatest lies 17.5 above the baseline.
        return Point{graphSize.width * static_cast<double>(age) / (historyLength - 1),
                     -graphSize.height * (history_[age] - least) / range};
    };
    curve_.removeChildren();
    // Each line joins a sample to the one before it in the list, so a single sample draws nothing.
    for (std::size_t age = 1; age < history_.size(); ++age) {
        curve_.add<Line>(pointOf(age - 1), pointOf(age), 1, look_.colour);
    }
}

Profiler::Profiler(Node& parent, Duration now)
    : container_(addPanel(parent)),
      information_(addLabel(container_, 11, {170, 98}, anchor::topCentre)),
      frameRate_(
          container_,
          {.baseline = 45, .greatestLabelY = 5, .leastLabelY = 37, .unit = "Fps", .colour = {51, 204, 0}}),
      memory_(
          container_,
          {.baseline = 90, .greatestLabelY = 50, .leastLabelY = 83, .unit = "Kb", .colour = {221, 102, 0}}),
      total_{now},
      interval_{now} {}

void Profiler::frameDrawn(Duration now, std::size_t textureMemory) {
    ++total_.frames;
    ++interval_.frames;
    const double averageFps = total_.perSecond(now);
    const double currentFps = interval_.perSecond(now);
    const double currentMem = static_cast<double>(textureMemory) / 1024;

    // The rate was worked out above, before the reset, so the sample covers the whole interval
    // that has just ended.
    if (now - interval_.since >= 1s) {
        frameRate_.addSample(currentFps);
        memory_.addSample(currentMem);
        interval_ = {now};
    }
    information_.text =
        "Avg Fps " + whole(averageFps) + "  |  Mem " + whole(currentMem) + " Kb  |  Fps " + whole(currentFps);
}

}  // namespace zandor
