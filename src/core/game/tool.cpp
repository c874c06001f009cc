/*
 * Answers questions about a tool's name, icon, price and supply from one constant table. Each
 * function searches the table from the top, by tool or by name, so the order of the rows does not
 * matter, but tools and names must not repeat.
 */
#include "core/game/tool.h"

#include <algorithm>
#include <array>

namespace zandor {
namespace {

struct ToolFacts {
    Tool tool;
    std::string_view name;
    std::string_view icon;
    // Stands for rows that give no price, such as `Anteater` and `Tree`.
    int price = 10;
    bool unlimited = false;
};

using enum Tool;

constexpr auto tools = std::to_array<ToolFacts>({
    {.tool = Finger, .name = "Finger", .unlimited = true},
    {.tool = Hammer, .name = "Hammer", .icon = "hammer_icon.png", .price = 10, .unlimited = true},
    {.tool = Racket, .name = "Racket", .icon = "racket_icon.png", .price = 10, .unlimited = true},
    {.tool = Capsule, .name = "Capsule", .icon = "salt_icon.png", .price = 10, .unlimited = true},
    {.tool = Knife, .name = "Knife", .icon = "knife_icon.png", .price = 120, .unlimited = true},
    {.tool = Remote, .name = "Remote", .icon = "remote_icon.png", .price = 120, .unlimited = true},
    {.tool = Bomb, .name = "Bomb", .icon = "bomb_icon.png", .price = 40},
    {.tool = Fire, .name = "Fire", .icon = "fire_icon.png", .price = 90},
    {.tool = Saw, .name = "Saw", .icon = "saw_icon.png", .price = 80},
    {.tool = Mine, .name = "Mine", .icon = "mine_icon.png", .price = 50},
    {.tool = Poison, .name = "Poison", .icon = "poison_icon.png", .price = 15},
    {.tool = Laser, .name = "Laser", .icon = "laser_icon.png", .price = 150},
    {.tool = Spray, .name = "Spray", .icon = "spray_icon.png", .price = 100},
    {.tool = Electricity, .name = "Electricity", .icon = "elec_icon.png", .price = 120},
    {.tool = Ice, .name = "Ice", .icon = "ice_icon.png", .price = 80},
    {.tool = Radar, .name = "Radar", .icon = "radar_icon.png", .price = 150},
    {.tool = NightRadar, .name = "NightRadar", .icon = "n_radar_icon.png", .price = 250},
    {.tool = SpyBug, .name = "SpyBug", .icon = "spy_icon.png", .price = 200},
    {.tool = Net, .name = "Net", .icon = "net_icon.png", .price = 50},
    {.tool = Anteater, .name = "Anteater", .icon = "anteater_icon.png"},
    {.tool = Tree, .name = "Tree", .icon = "tree_icon.png"},
});

// The result of the search is used without a test for the end of the table, so a new `Tool` must
// get its row here before its facts are asked for.
const ToolFacts& factsOf(Tool tool) {
    return *std::ranges::find(tools, tool, &ToolFacts::tool);
}

}  // namespace

std::string_view toolName(Tool tool) {
    return factsOf(tool).name;
}

// The name must match exactly, capitals included: "NightRadar" is found, "nightradar" gives none.
std::optional<Tool> toolNamed(std::string_view name) {
    const auto* const found = std::ranges::find(tools, name, &ToolFacts::name);
    return found == tools.end() ? std::nullopt : std::optional{found->tool};
}

// Empty for `Finger`, whose row has no icon.
std::string iconFileOf(Tool tool) {
    return std::string{factsOf(tool).icon};
}

int getToolPrice(Tool tool) {
    return factsOf(tool).price;
}

// For an unlimited tool, the `maxCount` of a level's allowance has no meaning.
bool isUnlimited(Tool tool) {
    return factsOf(tool).unlimited;
}

}  // namespace zandor
