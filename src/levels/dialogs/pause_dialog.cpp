#include "levels/dialogs/pause_dialog.h"

#include "levels/dialogs/dialog.h"
#include "platform/display/touch_area.h"

namespace zandor {
namespace {

constexpr Duration slideTime = 200ms;
/// Where the panel's bottom edge is while it is out of sight.
constexpr double belowScreen = 610;

/// The panel and what rides on it, laid out upwards from its bottom-left corner.
class PausePanel : public Node {
public:
    PausePanel(Game& game, Field& field) : game_(game), field_(field) {
        position.y = belowScreen;
        addSoundToggles();
        field.plain.tween(
            *this, {.y = field.layout.screenBottom, .time = slideTime, .onComplete = [this] { arrive(); }});
    }

    /// Once it has begun to slide away, no button works any more.
    [[nodiscard]] bool closing() const { return stage_ == Stage::closing; }

    void resume() {
        if (stage_ != Stage::open) return;
        stage_ = Stage::closing;
        fittings_.remove();
        field_.sounds.PlayBackgroundMusic();  // In case it has just been switched on.
        field_.plain.tween(*this, {.y = belowScreen, .time = slideTime, .onComplete = [this] {
                                       parent()->remove();
                                       field_.resumeGame();
                                   }});
    }

private:
    void arrive() {
        stage_ = Stage::open;
        const int level = game_.currentLevelNumber;
        if (level < 0) return;
        addText(levelLabel(level), -105);
        addText("High Score : " + std::to_string(game_.levelConfig.bestScore(level)), -35);
    }

    void addText(std::string text, double top) {
        fittings_.add<Text>(std::move(text), inkText(20), field_.layout.text({33, top}), anchor::topLeft);
    }

    void addSoundToggles() {
        Sounds& sounds = field_.sounds;
        addToggle("music", -65, sounds.MusicEnabled(),
                  [&sounds](bool on) { sounds.muteOrUnMuteMusicSounds(on, LevelsBackgroundMusic); });
        addToggle("sfx", -20, sounds.EffectsEnabled(),
                  [&sounds](bool on) { sounds.muteOrUnMuteEffectsSounds(on); });
    }

    void addToggle(const std::string& name, double bottom, bool isOn, std::function<void(bool)> apply) {
        const auto pictureFor = [name](bool on) { return name + (on ? "_true" : "_false") + "_pause.png"; };
        auto& toggle = fittings_.add<Image>(Picture{pictureFor(isOn), {39, 44}}, Point{260, bottom},
                                            anchor::bottomCentre);
        onPhase(toggle, TouchPhase::began, [this, &toggle, pictureFor, apply = std::move(apply)] {
            if (stage_ != Stage::open) return;
            const bool on = toggle.file == pictureFor(false);
            toggle.file = pictureFor(on);
            apply(on);
        });
    }

    /// Menu and retry work from the start; resume and the toggles only once the panel is up.
    enum class Stage { opening, open, closing };

    Game& game_;
    Field& field_;
    Node& picture_ = add<Image>(Picture{"pause_dialog.png", {320, 130}}, Point{}, anchor::bottomLeft);
    Node& fittings_ = picture_.add();
    Stage stage_ = Stage::opening;
};

}  // namespace

void showPauseDialog(Game& game, Field& field) {
    Node& dialog = openDialog(field);
    auto& panel = dialog.add<PausePanel>(game, field);

    // The buttons do not ride on the panel: menu and retry work before it has arrived.
    const auto addButton = [&](double x, std::function<void()> action) {
        const Box area = Box::around({x, field.layout.screenBottom - 59}, {41, 40});
        onPhase(addTouchArea(dialog, area), TouchPhase::ended, [&panel, action = std::move(action)] {
            if (!panel.closing()) action();
        });
    };
    addButton(50, [&game] { menuBtnHandler(game); });
    addButton(96, [&game] { retry(game); });
    addButton(142, [&panel] { panel.resume(); });
}

}  // namespace zandor
