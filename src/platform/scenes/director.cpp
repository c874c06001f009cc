/*
 * Replaces one scene with the next. A request becomes a zero-delay task on the timeline. When it
 * runs, enter() renders the old view into a draw list, destroys the old scene and its nodes, and
 * lets the factory fill a fresh node. The saved picture, laid beside the new view, then dissolves
 * or slides away.
 */
#include "platform/scenes/director.h"

#include <stdexcept>

#include "platform/display/draw_list.h"

namespace zandor {
namespace {

class Snapshot : public Node {
public:
    explicit Snapshot(std::shared_ptr<const DrawList> picture) : picture_(std::move(picture)) {}

private:
    void draw(DrawList& list, const Transform& transform) const override {
        list.items.emplace_back(SnapshotItem{picture_, transform.origin, transform.alpha});
    }

    std::shared_ptr<const DrawList> picture_;
};

}  // namespace

Director::Director(Clock& clock, Node& parent, TouchRouter& touches)
    : root_(parent.add()), touches_(touches), timeline_(clock) {}

void Director::changeScene(const std::string& name, SceneEffect effect) {
    if (!hasScene(name)) throw std::invalid_argument("there is no scene named " + name);
    if (!request_.pending()) request_ = timeline_.after(0ms, [this, name, effect] { enter(name, effect); });
}

void Director::close() {
    // The scene goes before its nodes, since its destructor may still use them.
    scene_.reset();
    root_.removeChildren();
    root_.sweep();
}

void Director::enter(const std::string& name, SceneEffect effect) {
    auto picture = std::make_shared<DrawList>();
    if (view_ && effect != SceneEffect::none) {
        view_->position = {};  // It may still have been sliding in.
        view_->render(*picture);
    }

    // Touches go first, as their callbacks may point into the scene that close() destroys.
    touches_.dropTouches();
    close();
    view_ = root_.add();
    sceneName_ = name;
    scene_ = factories_.at(name)(*view_);
    if (effect != SceneEffect::none) startEffect(effect, std::move(picture));
    sceneBuilt(name);
}

void Director::startEffect(SceneEffect effect, std::shared_ptr<const DrawList> picture) {
    Node& old = root_.add<Snapshot>(std::move(picture));
    oldPicture_ = old;
    if (effect == SceneEffect::crossfade) {
        timeline_.dissolve(old, effectTime);
        return;
    }

    // With a width of 320, moveFromLeft starts the new view at -320 and sends the old picture from
    // 0 to 320, so the two move edge to edge.
    view_->position.x = effect == SceneEffect::moveFromLeft ? -contentSize.width : contentSize.width;
    Tween slide{.x = 0, .time = effectTime, .easing = easing::inOutQuad};
    timeline_.tween(*view_, slide);
    slide.x = -view_->position.x;
    slide.onComplete = [&old] { old.remove(); };
    timeline_.tween(old, slide);
}

}  // namespace zandor
