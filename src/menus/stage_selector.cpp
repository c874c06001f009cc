/*
 * Lays out the stage menu: paper at the back, a band along the bottom that holds the back button
 * and the slide marks, and one slide for each stage. Slides are added in stage order, and the
 * number of unlocked stages decides which of them react to a tap.
 */
#include "menus/stage_selector.h"

#include "core/game/game.h"
#include "menus/back_button.h"
#include "platform/scenes/paper.h"

namespace zandor {
namespace {

constexpr Size slideSize{272, 312};
constexpr Size dotsBandSize{320, 77};

void tapCb(Game& game, int stage) {
    game.changeScene(levelSelectorSceneName(stage), SceneEffect::crossfade);
}

void renderSlide(Game& game, Node& slide, int stage, bool locked) {
    constexpr Point centre{slideSize.width / 2, 160};
    slide.add<Image>(Picture{"slide_bck.png", slideSize}, Point{}, anchor::topLeft);
    Node& picture = slide.add<Image>(
        Picture{"stage_" + std::to_string(stage) + "_image_selector.png", {242, 239}}, centre);
    // A locked stage still shows its picture, with the lock drawn over it, but gets no tap
    // handler.
    if (locked) {
        slide.add<Image>(Picture{"stage_locked.png", {230, 226}}, centre);
    } else {
        picture.onTap = [&game, stage] { tapCb(game, stage); };
    }
}

}  // namespace

StageSelector::StageSelector(Game& game, Node& view) {
    const double bottom = game.layout.screenBottom;
    const double controlsY = bottom - dotsBandSize.height / 3;
    addPaper(view);
    view.add<Image>(Picture{"dots_backgrounds.png", dotsBandSize}, Point{0, bottom}, anchor::bottomLeft);
    addBackButton(game, view, {30, controlsY}, TouchPhase::began, "index");

    slides_.emplace(view, game.platform.clock, game.platform.touches,
                    SlideShow::Options{.frame = Box::fromCorner({24, 64}, slideSize),
                                       .marks = {contentCentre.x, controlsY}});
    const int unlockedStages = game.levelConfig.getUnlockedStages();
    for (int stage = 1; stage <= stageCount; ++stage) {
        // With two stages unlocked, 1 and 2 open and 3 is locked.
        renderSlide(game, slides_->addSlide(), stage, stage > unlockedStages);
    }
}

}  // namespace zandor
