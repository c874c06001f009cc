/*
 * Builds a stage's map from the saved progress and leads from it to a level. The constructor reads
 * the save once, lets addSpot mark every level of the stage as open or locked, and has countStars
 * settle the bonus and achievements. A touch on an open spot goes to choose, which waits a moment
 * on the timeline, stores the level number in the game and changes the scene.
 */
#include "menus/level_selector.h"

#include <array>

#include "core/game/game.h"
#include "menus/back_button.h"
#include "platform/display/touch_area.h"
#include "platform/scenes/paper.h"

namespace zandor {
namespace {

struct Spot {
    Point centre;
    Degrees angle;
};

// In the order of the levels within a stage, and shared by all stages. The sixth level, for
// example, reads index 5 and so sits at {245, 182}.
constexpr std::array<Spot, levelsPerStage> spots{{
    {{32, 147}, -20_deg}, {{86, 127}, -16_deg},  {{149, 113}, -10_deg}, {{212, 107}, -1_deg},
    {{273, 115}, 15_deg}, {{245, 182}, -11_deg}, {{186, 186}, -1_deg},  {{130, 186}, -1_deg},
    {{71, 197}, -22_deg}, {{90, 266}, 1_deg},    {{149, 261}, -9_deg},  {{207, 253}, -8_deg},
    {{276, 259}, 24_deg}, {{224, 315}, -20_deg}, {{162, 323}, -1_deg},  {{51, 372}, 34_deg},
    {{107, 399}, 13_deg}, {{170, 394}, -14_deg}, {{226, 379}, -21_deg}, {{292, 353}, 0_deg},
}};

/// How the pictures over the spots fit a stage's map. Offsets are from a spot's centre.
struct MapFit {
    Size bossLockSize;
    Point bossLockOffset;
    Point bossRatingOffset;
    Point ratingOffset;
};

// Indexed by stage less one. Where `ratingOffset` is left out it keeps its default, so just the
// third stage shifts its ordinary ratings.
constexpr std::array<MapFit, stageCount> mapFits{{
    {.bossLockSize = {58, 51}, .bossLockOffset = {-2, 4}, .bossRatingOffset = {0, -8}},
    {.bossLockSize = {57, 63}, .bossLockOffset = {0, 2}, .bossRatingOffset = {-2, -10}},
    {.bossLockSize = {55, 79},
     .bossLockOffset = {-1, 11},
     .bossRatingOffset = {0, -10},
     .ratingOffset = {-1, 0}},
}};

constexpr Size markSize{51, 51};
constexpr int livesOfBonus = 2;

Picture getRateImage(int stars) {
    return {"rating_" + std::to_string(stars) + ".png", markSize};
}

}  // namespace

LevelSelector::LevelSelector(Game& game, Node& view, int stage)
    : game_(game), view_(view), timeline_(game.platform.clock) {
    game.sounds.PlayMenuMusic();
    addPaper(view);
    view.add<Image>(Picture{"stage_" + std::to_string(stage) + "_levels_selector.png", contentSize},
                    contentCentre);
    const SavedLevels saved = game.levelConfig.readLevels();
    for (int level = firstLevelOf(stage); level <= lastLevelOf(stage); ++level) addSpot(level, saved);
    countStars(stage, saved);
    addBackButton(game, view, {28, game.layout.screenBottom - 26}, TouchPhase::ended, "stageselectloader");
}

void LevelSelector::addSpot(int level, const SavedLevels& saved) {
    const int stage = stageOf(level);
    const Spot& spot = spots.at(static_cast<std::size_t>(levelWithinStage(level) - 1));
    const MapFit& fit = mapFits.at(static_cast<std::size_t>(stage - 1));
    // Every mark turns with its spot, but the offset is added to the centre as it is and does not
    // turn.
    const auto addMark = [&](Picture picture, Point offset) {
        view_.add<Image>(std::move(picture), spot.centre + offset).rotation = spot.angle;
    };

    // Saved data is what makes a level open. Without it the spot gets a locked picture and no
    // touch area, so choose can't be reached for it.
    if (const std::optional<LevelProgress> progress = saved.getLevelData(level)) {
        Node& area = addTouchArea(view_, Box::around(spot.centre, {48, 48}), spot.angle);
        onPhase(area, TouchPhase::ended, [this, level] { choose(level); });
        // An open level with a rating outside this range, such as 0, can still be touched but
        // shows no stars, so no picture name is built from a number out of range.
        if (const int stars = progress->playerRating; stars >= 1 && stars <= mostStars) {
            addMark(getRateImage(stars), isBossLevel(level) ? fit.bossRatingOffset : fit.ratingOffset);
        }
    } else if (isBossLevel(level)) {
        addMark({"boss" + std::to_string(stage) + "_locked.png", fit.bossLockSize}, fit.bossLockOffset);
    } else {
        addMark({"locked.png", markSize}, {});
    }
}

void LevelSelector::countStars(int stage, const SavedLevels& saved) {
    const auto [gotBonus, stars] =
        saved.isPlayerGotBonus(firstLevelOf(stage), lastLevelOf(stage), starsForBonus);
    // Set afresh at every opening, so a visit to a stage without enough stars takes away the lives
    // that another stage's map had given.
    game_.bonusLifes = gotBonus ? livesOfBonus : 0;
    // Both unlocks are asked for again each time the map opens while the stars suffice, not just
    // the first time.
    if (gotBonus) game_.socialService.unlockAchievementSoulOfLife(stage);
    if (stars == starsPerStage) game_.socialService.unlockAchievementMasterOfStage(stage);

    // Beside the caption that the map shows for them, so they stay with the map on a tall screen.
    view_.add<Text>(std::to_string(stars) + "/" + std::to_string(starsPerStage), inkText(17),
                    game_.layout.text({80, 18}));
    view_.add<Image>(Picture{gotBonus ? "bonus_enabled.png" : "bonus_disabled.png", {48, 40}}, Point{5, 0},
                     anchor::topLeft);
}

void LevelSelector::choose(int level) {
    // The pending task is the lock: a second touch within the 250 ms neither plays the sound nor
    // replaces the level.
    if (choice_.pending()) return;
    game_.sounds.playSound(Sound::select2);
    choice_ = timeline_.after(250ms, [this, level] {
        game_.currentLevelNumber = level;
        // Level 1 alone passes through the opening story; the others go straight to the choice of
        // tools.
        if (level == 1) {
            game_.changeScene("begin_story", SceneEffect::moveFromLeft);
        } else {
            game_.changeScene("tools_dialog", SceneEffect::crossfade);
        }
    });
}

}  // namespace zandor
