/*
 * Lists the tools that the shop shows, one row each. `ToolsDialog` walks the rows once and gives
 * each a touch area or a lock. It keeps references and pointers to them, which hold because the
 * table lives as long as the program.
 */
#pragma once

#include <array>

#include "core/game/tool.h"
#include "platform/geometry.h"

namespace zandor {

/// Where a tool hangs in the shop's picture, and the card that describes it.
struct ShopItem {
    Tool name;
    // A bought tool's icon also starts here, before it slides to its basket slot.
    Point centre;
    // Tilts the touch area, or the lock.
    Degrees angle;
    const char* imageName;
};

// The length follows from the rows. A tool without a row can't be selected in the dialog, and so
// can't be bought.
inline constexpr auto shopItems = std::to_array<ShopItem>({
    {Tool::Hammer, {75, 192}, -16_deg, "hammer_tools_dialog.png"},
    {Tool::Racket, {129, 186}, 1_deg, "racket_tools_dialog.png"},
    {Tool::Fire, {187, 249}, 1_deg, "fire_tools_dialog.png"},
    {Tool::Bomb, {242, 384}, -16_deg, "bomb_tools_dialog.png"},
    {Tool::Electricity, {245, 327}, 10_deg, "electrecity_tools_dialog.png"},
    {Tool::Laser, {39, 373}, -14_deg, "laser_tools_dialog.png"},
    {Tool::Ice, {141, 321}, 6_deg, "ice_tools_dialog.png"},
    {Tool::Spray, {237, 190}, -4_deg, "spray_tools_dialog.png"},
    {Tool::Remote, {192, 323}, -1_deg, "remote_tools_dialog.png"},
    {Tool::Mine, {145, 380}, 10_deg, "mine_tools_dialog.png"},
    {Tool::Knife, {83, 255}, -14_deg, "knife_tools_dialog.png"},
    {Tool::Poison, {91, 313}, 15_deg, "poison_tools_dialog.png"},
    {Tool::Saw, {239, 249}, 0_deg, "saw_tools_dialog.png"},
    {Tool::SpyBug, {95, 372}, 7_deg, "spy_tools_dialog.png"},
    {Tool::Radar, {137, 248}, 0_deg, "invesible_radar_tools_dialog.png"},
    {Tool::Capsule, {184, 189}, 1_deg, "salt_tools_dialog.png"},
    {Tool::NightRadar, {192, 387}, 4_deg, "night_radar_tools_dialog.png"},
});

}  // namespace zandor
