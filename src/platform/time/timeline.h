#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/handle.h"
#include "platform/time/duration.h"
#include "platform/time/task.h"
#include "platform/time/tween.h"

namespace zandor {

class Clock;
class Node;

/// The number of calls of a timer that runs until it is cancelled.
inline constexpr int forever = -1;

/// Timers, tweens and frame listeners that pause, resume and end together.
/// A callback may do anything to its own task or timeline, destroy them included.
class Timeline : public Tracked {
public:
    using Callback = std::function<void()>;

    explicit Timeline(Clock& clock);
    /// A timeline that also stands still while `parent` does. The parent must outlive it.
    static Timeline within(Timeline& parent) { return {parent.clock_, &parent}; }
    ~Timeline();

    Task after(Duration delay, Callback callback) { return every(delay, std::move(callback), 1); }
    /// The first call comes one period from now.
    Task every(Duration period, Callback callback, int calls = forever);
    Task everyFrame(Callback callback);

    Task tween(Node& node, Tween tween);
    /// Fades `node` out and then removes it.
    Task dissolve(Node& node, Duration time, Duration delay = 0ms);

    void pause();
    void resume();
    [[nodiscard]] bool paused() const { return holds_ > 0; }
    void cancelAll();

private:
    friend class Clock;
    friend class Task;

    using JobPointer = std::shared_ptr<Job>;

    struct Turn {
        std::chrono::microseconds due{};
        std::uint64_t order = 0;

        friend bool operator<(const Turn& a, const Turn& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        }
    };

    struct Entry {
        Turn turn;
        JobPointer job;

        /// Reversed, so that the standard heap has the earliest entry on top.
        friend bool operator<(const Entry& a, const Entry& b) { return b.turn < a.turn; }
    };

    Timeline(Clock& clock, Timeline* parent);

    [[nodiscard]] std::chrono::microseconds now() const;
    JobPointer makeJob();
    void enqueue(const JobPointer& job, std::chrono::microseconds delay);
    JobPointer dequeue();
    void startMotion(const JobPointer& job, Node& node, Tween tween);
    void hold(int change);
    void park(const JobPointer& job);
    void unpark(const JobPointer& job);

    /// On the clock's time; none while paused or empty.
    std::optional<Turn> nextTurn();
    void fireNext();
    void moveTweens();
    void sendFrame();

    Clock& clock_;
    Timeline* parent_;
    bool pausedItself_ = false;
    int holds_ = 0;  ///< How many of this timeline and those around it are paused.
    std::chrono::microseconds heldSince_{};
    std::chrono::microseconds timeLost_{};

    std::vector<Entry> queue_;
    std::vector<JobPointer> parked_;  ///< Their `due` is the time they have left.
    std::vector<JobPointer> tweens_;
    /// Shared with `sendFrame`, since a listener may destroy the timeline.
    std::shared_ptr<std::vector<JobPointer>> frameListeners_ = std::make_shared<std::vector<JobPointer>>();
};

}  // namespace zandor
