#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/handle.h"
#include "platform/signal.h"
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

    /// It goes on after a pause, its own or that of a timeline around it.
    Signal<> resumed;

private:
    friend class Clock;
    friend class Task;

    struct Turn {
        std::chrono::microseconds due{};
        JobId job;

        friend bool operator>(const Turn& a, const Turn& b) {
            return a.due != b.due ? a.due > b.due : a.job.order > b.job.order;
        }
    };

    Timeline(Clock& clock, Timeline* parent);

    [[nodiscard]] std::chrono::microseconds now() const;
    JobId addJob(Callback callback, int calls);
    void enqueue(JobId id, std::chrono::microseconds delay);
    void startMotion(JobId id, Node& node, Tween tween);
    /// Calls a job that goes on afterwards. False when the callback has destroyed the timeline.
    bool call(JobId id, const Watch& self);
    void forgetEnded(std::vector<JobId>& list);
    void hold(int change);
    void park(JobId id);
    void unpark(JobId id);

    /// On the clock's time; none while paused or empty.
    [[nodiscard]] std::optional<Turn> nextTurn() const;
    void fireNext();
    void moveTweens();
    void sendFrame();

    Clock& clock_;
    Timeline* parent_;
    bool pausedItself_ = false;
    int holds_ = 0;  ///< How many of this timeline and those around it are paused.
    std::chrono::microseconds heldSince_{};
    std::chrono::microseconds timeLost_{};

    JobPool jobs_;
    // These lists learn that a job has ended only when they come to it.
    std::vector<Turn> queue_;    ///< A heap, with the earliest on top.
    std::vector<JobId> parked_;  ///< Their `due` is the time they have left.
    std::vector<JobId> tweens_;
    std::vector<JobId> frameListeners_;
};

}  // namespace zandor
