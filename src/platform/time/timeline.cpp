#include "platform/time/timeline.h"

#include <algorithm>
#include <cassert>

#include "platform/display/node.h"
#include "platform/time/clock.h"
#include "platform/time/job.h"

namespace zandor {
namespace {

std::chrono::microseconds exactly(Duration duration) {
    return std::chrono::round<std::chrono::microseconds>(std::max(duration, Duration::zero()));
}

void addTrack(Motion& motion, double& value, std::optional<double> target) {
    if (target) motion.tracks.at(motion.trackCount++) = {&value, value, *target};
}

void arrive(const Motion& motion) {
    for (std::size_t i = 0; i < motion.trackCount; ++i) *motion.tracks[i].value = motion.tracks[i].to;
}

void moveAlong(const Motion& motion, double share) {
    for (std::size_t i = 0; i < motion.trackCount; ++i) {
        const Motion::Track& track = motion.tracks[i];
        *track.value = track.from + (track.to - track.from) * share;
    }
}

}  // namespace

Timeline::Timeline(Clock& clock) : Timeline(clock, nullptr) {}

Timeline::Timeline(Clock& clock, Timeline* parent)
    : clock_(clock), parent_(parent), holds_(parent ? parent->holds_ : 0), heldSince_(clock.now_) {
    clock_.timelines_.push_back(this);
}

Timeline::~Timeline() {
    cancelAll();
    std::erase(clock_.timelines_, this);
}

Task Timeline::every(Duration period, Callback callback, int calls) {
    assert(calls > 0 || (calls == forever && period > 0ms));
    const JobPointer job = makeJob();
    job->period = exactly(period);
    job->callsLeft = calls;
    job->callback = std::move(callback);
    enqueue(job, job->period);
    return Task{job};
}

Task Timeline::everyFrame(Callback callback) {
    const JobPointer job = makeJob();
    job->callback = std::move(callback);
    frameListeners_->push_back(job);
    return Task{job};
}

Task Timeline::tween(Node& node, Tween tween) {
    const JobPointer job = makeJob();
    job->owner = Watch{node};
    if (tween.delay <= 0ms && !tween.onStart) {
        startMotion(job, node, std::move(tween));
        return Task{job};
    }

    // The job has two turns: this one, which sets it going, and its completion.
    enqueue(job, exactly(tween.delay));
    job->callback = [this, &node, self = std::weak_ptr{job}, tween = std::move(tween)] {
        const JobPointer starting = self.lock();
        starting->over = false;
        startMotion(starting, node, tween);
        if (tween.onStart) tween.onStart();
    };
    return Task{job};
}

Task Timeline::dissolve(Node& node, Duration time, Duration delay) {
    return tween(node, {.alpha = 0, .time = time, .delay = delay, .onComplete = [&node] { node.remove(); }});
}

void Timeline::pause() {
    if (!std::exchange(pausedItself_, true)) hold(+1);
}

void Timeline::resume() {
    if (std::exchange(pausedItself_, false)) hold(-1);
}

void Timeline::cancelAll() {
    for (const Entry& entry : queue_) entry.job->over = true;
    for (const JobPointer& job : parked_) job->over = true;
    for (const JobPointer& job : *frameListeners_) job->over = true;
    queue_.clear();
    parked_.clear();
}

std::chrono::microseconds Timeline::now() const {
    return (paused() ? heldSince_ : clock_.now_) - timeLost_;
}

Timeline::JobPointer Timeline::makeJob() {
    auto job = std::make_shared<Job>();
    job->home = this;
    job->order = ++clock_.jobsMade_;
    return job;
}

void Timeline::enqueue(const JobPointer& job, std::chrono::microseconds delay) {
    job->due = now() + delay;
    queue_.push_back({{job->due, job->order}, job});
    std::push_heap(queue_.begin(), queue_.end());
}

Timeline::JobPointer Timeline::dequeue() {
    std::pop_heap(queue_.begin(), queue_.end());
    JobPointer job = std::move(queue_.back().job);
    queue_.pop_back();
    return job;
}

void Timeline::startMotion(const JobPointer& job, Node& node, Tween tween) {
    Motion& motion = job->motion;
    motion.start = now();
    motion.easing = tween.easing;
    addTrack(motion, node.position.x, tween.position ? tween.position->x : tween.x);
    addTrack(motion, node.position.y, tween.position ? tween.position->y : tween.y);
    if (tween.rotation) addTrack(motion, node.rotation.value, tween.rotation->value);
    addTrack(motion, node.scale, tween.scale);
    addTrack(motion, node.size.height, tween.height);
    addTrack(motion, node.alpha, tween.alpha);

    job->callback = std::move(tween.onComplete);
    enqueue(job, exactly(tween.time));
    tweens_.push_back(job);
}

void Timeline::hold(int change) {
    if (!paused()) heldSince_ = clock_.now_;
    holds_ += change;
    if (!paused()) timeLost_ += clock_.now_ - heldSince_;

    for (Timeline* other : clock_.timelines_) {
        if (other->parent_ == this) other->hold(change);
    }
}

void Timeline::park(const JobPointer& job) {
    assert(job->motion.trackCount == 0);
    if (std::erase_if(queue_, [&](const Entry& entry) { return entry.job == job; }) == 0) return;
    std::make_heap(queue_.begin(), queue_.end());
    job->due -= now();
    parked_.push_back(job);
}

void Timeline::unpark(const JobPointer& job) {
    if (std::erase(parked_, job) > 0) enqueue(job, job->due);
}

std::optional<Timeline::Turn> Timeline::nextTurn() {
    if (paused() || queue_.empty()) return std::nullopt;
    const Turn& turn = queue_.front().turn;
    return Turn{turn.due + timeLost_, turn.order};
}

void Timeline::fireNext() {
    const JobPointer job = dequeue();
    if (!job->pending()) return;
    arrive(job->motion);

    // All bookkeeping comes first, since nothing of this timeline need be left after the callback.
    if (job->callsLeft != 1) {
        if (job->callsLeft != forever) --job->callsLeft;
        enqueue(job, job->period);
        job->callback();
    } else {
        job->over = true;
        if (const Callback last = std::exchange(job->callback, nullptr)) last();
    }
}

void Timeline::moveTweens() {
    if (paused()) return;
    const std::chrono::microseconds time = now();
    std::erase_if(tweens_, [](const JobPointer& job) { return !job->pending(); });
    for (const JobPointer& job : tweens_) {
        const Motion& motion = job->motion;
        moveAlong(motion, motion.easing(Duration{time - motion.start} / (job->due - motion.start)));
    }
}

void Timeline::sendFrame() {
    const Watch self{*this};
    const auto listeners = frameListeners_;
    std::erase_if(*listeners, [](const JobPointer& job) { return !job->pending(); });
    const std::size_t count = listeners->size();  // Those who join now begin with the next frame.
    for (std::size_t i = 0; i < count && !paused(); ++i) {
        const Job& job = *(*listeners)[i];
        if (job.pending()) job.callback();
        if (self.gone()) return;
    }
}

}  // namespace zandor
