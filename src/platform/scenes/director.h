#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/touch_router.h"
#include "platform/scenes/scene.h"
#include "platform/signal.h"
#include "platform/time/timeline.h"

namespace zandor {

enum class SceneEffect { none, crossfade, moveFromLeft, moveFromRight };

/// The scene manager. The scene that is left is destroyed before the next is built, also when a scene
/// reopens itself; the effect shows a still picture of it.
class Director {
public:
    using Factory = std::function<std::unique_ptr<Scene>(Node& view)>;

    static constexpr Duration effectTime = 300ms;

    Director(Clock& clock, Node& parent, TouchRouter& touches);

    void addScene(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    [[nodiscard]] bool hasScene(const std::string& name) const { return factories_.contains(name); }

    /// Carried out once the running callback has returned; of several requests by then the first wins.
    void changeScene(const std::string& name, SceneEffect effect = SceneEffect::none);
    /// Destroys the scene at once, for shutting down.
    void close();

    [[nodiscard]] Scene* scene() const { return scene_.get(); }
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    /// No touch is delivered meanwhile.
    [[nodiscard]] bool inEffect() const { return static_cast<bool>(oldPicture_); }

    Signal<const std::string&> sceneBuilt;

private:
    void enter(const std::string& name, SceneEffect effect);
    void startEffect(SceneEffect effect, std::shared_ptr<const DrawList> picture);

    Node& root_;
    TouchRouter& touches_;
    Timeline timeline_;
    std::map<std::string, Factory> factories_;
    Task request_;
    Handle<Node> view_;
    Handle<Node> oldPicture_;
    std::string sceneName_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace zandor
