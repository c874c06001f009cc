/*
 * A task holds only a handle to its timeline and a job's id. Its methods look the job up anew and
 * do nothing once either has gone.
 */
#include "platform/time/task.h"

#include "platform/time/timeline.h"

namespace zandor {

Task::Task(Timeline& home, JobId id) : home_(home), id_(id) {}

bool Task::pending() const {
    return job() != nullptr;
}

void Task::cancel() const {
    if (home_) home_->jobs_.release(id_);
}

void Task::pause() const {
    if (pending()) home_->park(id_);
}

void Task::resume() const {
    if (pending()) home_->unpark(id_);
}

Task Task::endsWith(const Tracked& owner) const {
    if (pending()) job()->owner = Watch{owner};
    return *this;
}

Job* Task::job() const {
    return home_ ? home_->jobs_.find(id_) : nullptr;
}

}  // namespace zandor
