/*
 * Checks that the knife's trail holds nothing from an earlier touch. Every case plays the same
 * first cut, which ends on a table, and then a stroke of its own with the same player. The lines
 * drawn at the end and the sounds played tell whether the two were kept apart.
 */
#include <gmock/gmock.h>

#include "core/field/shields.h"
#include "tools/tool_player.h"

namespace zandor {
namespace {

using enum TouchPhase;

constexpr double trailWidth = 5;

/// The lengths of the trail's lines on the screen, oldest first.
std::vector<double> trail(ToolPlayer& player) {
    // The trail is picked out of the whole picture by its colour and thickness: a white shape
    // exactly trailWidth high is one line, and its width is the line's length.
    std::vector<double> lengths;
    for (const auto& item : player.platform.draw().items) {
        const auto* shape = std::get_if<ShapeItem>(&item);
        if (shape && shape->fill == white && shape->placement.size.height == trailWidth)
            lengths.push_back(shape->placement.size.width);
    }
    return lengths;
}

/// A finger's way with the knife in hand, over a table and past a bug.
struct Stroke {
    std::string_view name;
    std::vector<Touch> touches;
    std::vector<double> trail;
    int swishes = 0;
};

// The table covers x 110 to 210 and y 150 to 250, so the last move ends in its middle.
const std::vector<Touch> endingOnTheTable{
    {began, {200, 380}}, {moved, {205, 380}}, {moved, {215, 380}}, {moved, {160, 200}}, {ended, {160, 200}}};

// In the third stroke the point at y 440 lies over the toolbar and is left out: the lines run from
// x 100 to 110 and from 110 to 150, hence 10 and 40.
const std::vector<Stroke> strokes{
    {"ThenOneThatBeginsOnABug", {{began, {280, 120}}, {moved, {282, 122}}}, {10}},
    {"ThenOneThatBeginsOnTheTable", {{began, {170, 240}}, {moved, {172, 262}}}, {10}},
    {"ThenOneThatStraysOverTheToolbarAndBack",
     {{began, {100, 400}}, {moved, {110, 400}}, {moved, {120, 440}}, {moved, {150, 400}}},
     {10, 40},
     1},
};

// GoogleTest finds this by the type's namespace and shows the name in failures, not the raw bytes.
void PrintTo(const Stroke& stroke, std::ostream* out) {
    *out << stroke.name;
}

class KnifeTrail : public testing::TestWithParam<Stroke> {};

TEST_P(KnifeTrail, BelongsToOneTouchWhereverItBeganOrWent) {
    ToolPlayer player({{Tool::Knife}});
    player.tapIcon(Tool::Knife);
    AddObjectsTouchListener(player.field(), RectangleShield{.centre = {160, 200}, .size = {100, 100}});
    player.stand(lBugT1, {280, 120});

    for (const Touch& touch : endingOnTheTable) player.touch(touch.phase, touch.position);
    for (const Touch& touch : GetParam().touches) player.touch(touch.phase, touch.position);

    EXPECT_EQ(trail(player), GetParam().trail);
    // The sounds of the first cut count as well, so an expected 0 means that it was silent too.
    EXPECT_EQ(player.timesPlayed(Sound::knife), GetParam().swishes);
}

INSTANTIATE_TEST_SUITE_P(AfterACutThatEndedOnFurniture, KnifeTrail, testing::ValuesIn(strokes),
                         [](const auto& stroke) { return std::string{stroke.param.name}; });

}  // namespace
}  // namespace zandor
