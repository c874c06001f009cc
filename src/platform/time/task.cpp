#include "platform/time/task.h"

#include "platform/time/job.h"
#include "platform/time/timeline.h"

namespace zandor {

bool Task::pending() const {
    const auto job = job_.lock();
    return job && job->pending();
}

void Task::cancel() const {
    if (const auto job = job_.lock()) job->over = true;
}

void Task::pause() const {
    if (const auto job = job_.lock(); job && job->pending()) job->home->park(job);
}

void Task::resume() const {
    if (const auto job = job_.lock(); job && job->pending()) job->home->unpark(job);
}

Task Task::endsWith(const Tracked& owner) const {
    if (const auto job = job_.lock()) job->owner = Watch{owner};
    return *this;
}

}  // namespace zandor
