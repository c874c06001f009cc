/*
 * Puts two kinds of marker for the score bands on the effect layer: multipliers that flash when
 * the score reports a kill in their band, and plain text labels. The band positions are read once,
 * when the markers are made.
 */
#include "core/field/bonus_areas.h"

#include "core/field/field.h"
#include "core/field/framestrip.h"

namespace zandor {
namespace {

void addScoreFlasher(Field& field, int factor, double bandStart) {
    const std::string stem = "x" + std::to_string(factor);
    const Frames frames{stem + "_1.png", stem + "_3.png", stem + "_4.png", stem + "_4.png"};
    auto& flasher =
        field.layers.getEffectDG().add<Clip>(field.play, frames, Size{40, 30}, Point{298, bandStart}, 0.2);

    field.score.bandScored.connect([&flasher, factor](int scored) {
        // Frame 1 is the resting frame, so a flash that has moved past it is not restarted; it
        // runs 1 to 4 and back to 1, which lets the next one start.
        if (scored != factor || flasher.currentFrame() != 1) return;
        flasher.play({.loop = 1, .onPass = [&flasher] { flasher.reverse({.loop = 1}); }});
    });
    field.paused.connect([&flasher] { flasher.stopAtFrame(1); });
}

}  // namespace

void addScoreFlashers(Field& field) {
    addScoreFlasher(field, 2, field.score.bands.doubleScoreBand);
    addScoreFlasher(field, 3, field.score.bands.tripleScoreBand);
}

void showBonusAreaDescription(Field& field) {
    const auto label = [&field](std::string text, double y) {
        field.layers.getEffectDG().add<Text>(std::move(text), inkText(20),
                                             field.layout.text({contentCentre.x, y}));
    };
    label("Bonus Area 1", field.score.bands.doubleScoreBand + 40);
    label("Bonus Area 2", field.score.bands.tripleScoreBand + 35);
}

}  // namespace zandor
