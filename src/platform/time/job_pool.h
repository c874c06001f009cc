#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/time/easing.h"

namespace zandor {

/// The values of a node that a running tween moves.
struct Motion {
    struct Track {
        double* value;
        double from;
        double to;
    };

    std::size_t trackCount = 0;
    std::chrono::microseconds start{};
    Easing easing = nullptr;
    std::array<Track, 6> tracks{};
};

/// A timer, a tween or a frame listener. Its times are those of its timeline.
struct alignas(64) Job {
    // What a frame listener needs fills the first line of the processor's cache.
    std::uint64_t order = 0;  ///< Of creation, among all jobs of a clock; 0 while the slot is free.
    Watch owner;
    std::function<void()> callback;
    int callsLeft = 1;

    std::chrono::microseconds due{};
    std::optional<std::chrono::microseconds> period;
    Motion motion;
};

/// Names a job. A slot is used again, but an order never is.
struct JobId {
    std::uint64_t order = 0;
    std::size_t slot = 0;

    friend bool operator==(JobId, JobId) = default;
};

/// The jobs of a timeline, side by side. The slot freed last is taken first, so that a chain of tweens,
/// which is how every bug walks, stays in one place and allocates nothing.
class JobPool {
public:
    JobId add(std::uint64_t order) {
        if (free_.empty()) {
            free_.push_back(jobs_.size());
            jobs_.emplace_back();
        }
        const JobId id{order, free_.back()};
        free_.pop_back();
        jobs_[id.slot].order = order;
        return id;
    }

    /// Null for a job that is over or whose owner has gone. The pointer lasts until the next `add`.
    Job* find(JobId id) {
        Job& job = jobs_[id.slot];
        if (job.order == id.order && job.owner.gone()) release(id);
        return job.order == id.order ? &job : nullptr;
    }

    /// Ends the job, if it is not over yet, and hands back its callback.
    std::function<void()> release(JobId id) {
        Job& job = jobs_[id.slot];
        if (job.order != id.order) return nullptr;
        job.order = 0;
        job.owner = {};
        job.callsLeft = 1;
        job.period.reset();
        job.motion.trackCount = 0;
        free_.push_back(id.slot);
        return std::exchange(job.callback, nullptr);
    }

    void releaseAll() {
        for (std::size_t slot = 0; slot < jobs_.size(); ++slot) {
            if (jobs_[slot].order != 0) release({jobs_[slot].order, slot});
        }
    }

private:
    std::vector<Job> jobs_;
    std::vector<std::size_t> free_;
};

}  // namespace zandor
