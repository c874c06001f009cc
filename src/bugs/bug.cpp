/*
 * Keeps a live bug's hits, picture, holds and movement in step with one another. Freezing,
 * thawing, netting and uncurling end in `holdChanged`, which stops or restarts the frames and then
 * calls `resumeBugTransition`. That cancels the running step before the mover proceeds, so two
 * steps never overlap. Ice, net and curl are separate holds, and the bug moves on only when none
 * of them is left.
 */
#include "bugs/bug.h"

#include "bugs/movers.h"
#include "bugs/swarm.h"

namespace zandor {
namespace {

constexpr Size fallenFlySize{82, 40};
constexpr Duration fadePhase = 500ms;

}  // namespace

Bug::Bug(Swarm& swarm, const BugKind& bugKind, Point at, int serial)
    : Clip(swarm.field.play, bugKind.frames, bugKind.frameSize, at, bugKind.frameSpeed),
      kind(bugKind),
      id(serial),
      hits(kind.hits),
      isCan(kind.isCan),
      numOfChilds(kind.numOfChilds),
      field_(swarm.field),
      swarm_(swarm) {
    play();
    if (kind.isInvisible) dissolve();
}

BugType Bug::type() const {
    return kind.type == BugType::fly && (frozen_ || hasFallen()) ? BugType::ant : kind.type;
}

Picture Bug::remains(std::string SmashedImages::*cause, Size usualSize) const {
    // A can falls on its side: a 57 by 69 frame leaves a 69 by 57 picture.
    return {kind.smashedImages.*cause, kind.isCan ? Size{size.height, size.width} : usualSize};
}

void Bug::wound() {
    // The count must drop first, because `showState` and `hasFallen` both go by the hits left.
    --hits;
    showState();
    if (kind.isWorm) processWormBugFirstHit();
    if (kind.isDaboor) {
        moveTo(field_.layers.getBugsDG());
        fallAndWalk(swarm_, *this);
    }
}

void Bug::setMover(std::unique_ptr<Mover> mover) {
    mover_ = std::move(mover);
    resumeBugTransition();
}

std::unique_ptr<Mover> Bug::takeMover() {
    halt();
    return std::move(mover_);
}

void Bug::takeStep(Tween step) {
    transition_ = field_.play.tween(*this, std::move(step));
}

void Bug::resumeBugTransition() {
    halt();
    const bool held = frozen_ || underNet_ || isRounded();
    if (mover_ && !held && field_.gameIsActive()) mover_->proceed();
}

Degrees Bug::getRotation(Point from, Point to) {
    const Degrees direction = heading(from, to);
    // With 90 stored and a new heading of 120, this returns 30 and stores 120.
    return direction - std::exchange(previousAngle_, direction);
}

void Bug::freeze() {
    if (isRounded()) {
        uncurling_.cancel();
        // The cancelled timer would have given the worm its hit back, so that is done here, from 1
        // to 2.
        hits = kind.hits;
    }
    fading_.cancel();
    alpha = 1;
    frozen_ = true;
    showState();
    holdChanged();
}

void Bug::thaw() {
    frozen_ = false;
    showState();
    // The bug is already opaque, so this phase only keeps it in view for half a second before it
    // fades.
    if (kind.isInvisible) Appear();
    holdChanged();
}

void Bug::setUnderNet(bool caught) {
    underNet_ = caught;
    holdChanged();
}

void Bug::Appear() {
    fading_ = field_.HiddenBugstransitionManager.add(
        *this, {.alpha = 1, .time = fadePhase, .onComplete = [this] { dissolve(); }});
}

void Bug::dissolve() {
    // An active radar ends the fading cycle here, with the bug left in view.
    if (swarm_.isRadarActive) return;
    // Fading from 0 to 0 is a wait: the bug takes 500 ms to vanish, stays unseen for 500 ms, then
    // fades in.
    const auto Hide = [this] {
        fading_ = field_.HiddenBugstransitionManager.add(
            *this, {.alpha = 0, .time = fadePhase, .onComplete = [this] { Appear(); }});
    };
    fading_ =
        field_.HiddenBugstransitionManager.add(*this, {.alpha = 0, .time = fadePhase, .onComplete = Hide});
}

void Bug::processWormBugFirstHit() {
    halt();
    uncurling_ = field_.timers.performAfterDelay(3s, [this] { getWormBugMovementBack(); }).endsWith(*this);
    if (!underNet_) field_.CloudtransitionManager.add(*this, {.y = position.y - 25, .time = 100ms});
}

void Bug::getWormBugMovementBack() {
    ++hits;
    showState();
    holdChanged();
}

void Bug::showState() {
    const Size frameSize = hasFallen() ? fallenFlySize : kind.frameSize;
    if (frozen_) {
        changeFrames({hasFallen() ? "daboor_walk_frozen.png" : kind.frozen}, frameSize);
    } else {
        // Hits without an entry, such as the full count, fall back to the kind's usual frames.
        const auto damaged = kind.affectedImages.find(hits);
        changeFrames(damaged == kind.affectedImages.end() ? kind.frames : damaged->second, frameSize);
    }
}

void Bug::holdChanged() {
    frozen_ || underNet_ ? stop() : play();
    resumeBugTransition();
}

}  // namespace zandor
