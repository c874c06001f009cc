/*
 * Runs the timers, tweens and frame listeners of one timeline. The pool owns the jobs, while the
 * queue and the lists hold only ids, so a job can end at any moment and its stale ids are skipped
 * or swept out later. The clock asks for `nextTurn` and calls `fireNext` until nothing is due,
 * then calls `moveTweens` and at times `sendFrame`. Job times are on the timeline's own time,
 * which stands still during a pause; `timeLost_` is how far it lags behind the clock.
 */
#include "platform/time/timeline.h"

#include <algorithm>
#include <cassert>

#include "platform/display/node.h"
#include "platform/time/clock.h"

namespace zandor {
namespace {

std::chrono::microseconds exactly(Duration duration) {
    return std::chrono::round<std::chrono::microseconds>(std::max(duration, Duration::zero()));
}

void addTrack(Motion& motion, double& value, std::optional<double> target) {
    if (target) motion.tracks.at(motion.trackCount++) = {&value, value, *target};
}

// Sets the exact targets, as the last `moveTweens` left the values short of them and the job ends
// before another.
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

// Taking over the parent's holds makes a timeline born under a paused parent start out paused.
Timeline::Timeline(Clock& clock, Timeline* parent)
    : clock_(clock), parent_(parent), holds_(parent ? parent->holds_ : 0), heldSince_(clock.now_) {
    clock_.timelines_.push_back(this);
}

Timeline::~Timeline() {
    retire();
    std::erase(clock_.timelines_, this);
}

Task Timeline::every(Duration period, Callback callback, int calls) {
    assert(calls > 0 || (calls == forever && period > 0ms));
    const JobId id = addJob(std::move(callback), calls);
    jobs_.find(id)->period = exactly(period);
    enqueue(id, exactly(period));
    return {*this, id};
}

Task Timeline::everyFrame(Callback callback) {
    return {*this, frameListeners_.emplace_back(addJob(std::move(callback), forever))};
}

Task Timeline::tween(Node& node, Tween tween) {
    // One that does not set out at once has two calls: its start and its completion.
    const bool startsLater = tween.delay > 0ms || tween.onStart;
    const JobId id = addJob(nullptr, startsLater ? 2 : 1);
    if (startsLater) {
        enqueue(id, exactly(tween.delay));
        jobs_.find(id)->callback = [this, id, &node, tween = std::move(tween)] {
            // The starting values are read now, after the delay, so a node moved meanwhile sets
            // out from where it is.
            startMotion(id, node, tween);
            if (tween.onStart) tween.onStart();
        };
    } else {
        startMotion(id, node, std::move(tween));
    }
    // The tracks point into the node, so the job must end with it.
    jobs_.find(id)->owner = Watch{node};
    return {*this, id};
}

Task Timeline::dissolve(Node& node, Duration time, Duration delay) {
    return tween(node, {.alpha = 0, .time = time, .delay = delay, .onComplete = [&node] { node.remove(); }});
}

void Timeline::pause() {
    // A second pause adds no hold, so a single `resume` undoes both; holds from the parents are
    // counted besides.
    if (!std::exchange(pausedItself_, true)) hold(+1);
}

void Timeline::resume() {
    if (std::exchange(pausedItself_, false)) hold(-1);
}

void Timeline::cancelAll() {
    jobs_.releaseAll();
}

std::chrono::microseconds Timeline::now() const {
    return (paused() ? heldSince_ : clock_.now_) - timeLost_;
}

JobId Timeline::addJob(Callback callback, int calls) {
    const JobId id = jobs_.add(++clock_.jobsMade_);
    Job& job = *jobs_.find(id);
    job.callback = std::move(callback);
    job.callsLeft = calls;
    return id;
}

void Timeline::enqueue(JobId id, std::chrono::microseconds delay) {
    Job& job = *jobs_.find(id);
    job.due = now() + delay;
    queue_.push_back({job.due, id});
    std::push_heap(queue_.begin(), queue_.end(), std::greater{});
}

void Timeline::startMotion(JobId id, Node& node, Tween tween) {
    Job& job = *jobs_.find(id);
    Motion& motion = job.motion;
    motion.start = now();
    motion.easing = tween.easing;
    // `position` takes precedence over `x` and `y`. The six tracks added here are all that
    // `Motion` has room for.
    addTrack(motion, node.position.x, tween.position ? tween.position->x : tween.x);
    addTrack(motion, node.position.y, tween.position ? tween.position->y : tween.y);
    if (tween.rotation) addTrack(motion, node.rotation.value, tween.rotation->value);
    addTrack(motion, node.scale, tween.scale);
    addTrack(motion, node.size.height, tween.height);
    addTrack(motion, node.alpha, tween.alpha);

    // Never left null: `fireNext` calls it unchecked, and `call` would put the starting callback
    // back in its place.
    job.callback = tween.onComplete ? std::move(tween.onComplete) : [] {};
    enqueue(id, exactly(tween.time));
    tweens_.push_back(id);
}

// Returns false only when the callback has destroyed this timeline; the caller must then touch no
// member.
bool Timeline::call(JobId id, const Watch& self) {
    Job* job = jobs_.find(id);
    if (!job) return true;

    // It runs out here, where it is safe from whatever it does to the pool.
    Callback callback = std::exchange(job->callback, nullptr);
    callback();
    if (self.gone()) return false;
    // Looked up again, since the callback may have ended the job or moved the pool by adding
    // others. A callback set meanwhile, as by `startMotion`, is kept.
    job = jobs_.find(id);
    if (job && !job->callback) job->callback = std::move(callback);
    return true;
}

void Timeline::forgetEnded(std::vector<JobId>& list) {
    std::erase_if(list, [this](JobId id) { return !jobs_.find(id); });
}

void Timeline::hold(int change) {
    const bool wasPaused = paused();
    // Paused at 300 ms of the clock and resumed at 500 ms, the timeline loses 200 ms, and a job
    // due at 400 ms of its own time fires at 600 ms of the clock.
    if (!wasPaused) heldSince_ = clock_.now_;
    holds_ += change;
    if (!paused()) timeLost_ += clock_.now_ - heldSince_;

    std::vector<Handle<Timeline>> inner;  // Those who hear of a resume may make timelines or end others.
    for (Timeline* other : clock_.timelines_) {
        if (other->parent_ == this) inner.emplace_back(*other);
    }
    for (const Handle<Timeline>& other : inner) {
        if (other) other->hold(change);
    }
    if (wasPaused && !paused()) resumed();
}

void Timeline::park(JobId id) {
    Job& job = *jobs_.find(id);
    // `moveTweens` needs `due` as a point in time, but parking turns it into a length.
    assert(job.motion.trackCount == 0);
    // Not in the queue means parked already, or a frame listener, which is never queued.
    if (std::erase_if(queue_, [id](const Turn& turn) { return turn.job == id; }) == 0) return;
    std::make_heap(queue_.begin(), queue_.end(), std::greater{});
    // Due at 500 ms and parked at 300 ms, it keeps 200 ms, which `unpark` hands to `enqueue` as
    // the delay.
    job.due -= now();
    forgetEnded(parked_);
    parked_.push_back(id);
}

void Timeline::unpark(JobId id) {
    if (std::erase(parked_, id) > 0) enqueue(id, jobs_.find(id)->due);
}

std::optional<Timeline::Turn> Timeline::nextTurn() const {
    if (paused() || queue_.empty()) return std::nullopt;
    return Turn{queue_.front().due + timeLost_, queue_.front().job};
}

void Timeline::fireNext() {
    std::pop_heap(queue_.begin(), queue_.end(), std::greater{});
    const JobId id = queue_.back().job;
    queue_.pop_back();
    Job* job = jobs_.find(id);
    // The turn of a job that was cancelled or lost its owner is used up without a call.
    if (!job) return;

    // All bookkeeping comes first, since nothing of this timeline need be left after the callback.
    if (job->callsLeft == 1) {
        arrive(job->motion);
        return jobs_.release(id)();
    }
    if (job->callsLeft != forever) --job->callsLeft;
    // `now()` is the due time here, so a period of 70 ms gives 70, 140 and 210 ms. Queued before
    // the call, so that the callback can pause its own timer.
    if (job->period) enqueue(id, *job->period);
    call(id, Watch{*this});
}

void Timeline::moveTweens() {
    if (paused()) return;
    const std::chrono::microseconds time = now();
    // Has to come before the loop, which dereferences each job unchecked.
    forgetEnded(tweens_);
    for (const JobId id : tweens_) {
        const Job& job = *jobs_.find(id);
        const Motion& motion = job.motion;
        // Whatever was due by now has been fired, so `due` lies after `time` and the divisor is
        // above zero. From 100 to 300 ms, a time of 150 ms gives a share of 0.25.
        moveAlong(motion, motion.easing(Duration{time - motion.start} / (job.due - motion.start)));
    }
}

void Timeline::sendFrame() {
    const Watch self{*this};
    forgetEnded(frameListeners_);
    const std::size_t count = frameListeners_.size();  // Those who join now begin with the next frame.
    // A listener that pauses the timeline keeps the rest from this frame.
    for (std::size_t i = 0; i < count && !paused(); ++i) {
        if (!call(frameListeners_[i], self)) return;
    }
}

}  // namespace zandor
