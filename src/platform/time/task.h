#pragma once

#include <utility>

#include "platform/handle.h"
#include "platform/time/job_pool.h"

namespace zandor {

class Timeline;

/// Refers to a timer, a tween or a frame listener. It owns nothing, and is harmless once that is over.
class Task {
public:
    Task() = default;
    Task(Timeline& home, JobId id);

    /// True until the last callback begins or the task is cancelled.
    [[nodiscard]] bool pending() const;
    void cancel() const;

    /// Holds one timer, keeping the time left until its next call. Tweens pause with their timeline.
    void pause() const;
    void resume() const;

    /// Cancels a timer or frame listener when `owner` goes. A tween always ends with its node.
    Task endsWith(const Tracked& owner) const;  // NOLINT(modernize-use-nodiscard)

private:
    [[nodiscard]] Job* job() const;

    Handle<Timeline> home_;
    JobId id_;
};

/// A place for one task at most: taking another, or being destroyed, cancels the one it holds.
class ScopedTask : public Task {
public:
    ScopedTask() = default;
    ScopedTask(const ScopedTask&) = delete;
    ScopedTask& operator=(const ScopedTask&) = delete;
    ~ScopedTask() { cancel(); }

    ScopedTask& operator=(Task task) {
        cancel();
        Task::operator=(std::move(task));
        return *this;
    }
};

}  // namespace zandor
