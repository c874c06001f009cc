#include "core/game/tool.h"

#include <algorithm>
#include <array>

namespace zandor {
namespace {

struct ToolFacts {
    Tool tool;
    std::string_view name;
    int price = 10;
    bool unlimited = false;
};

using enum Tool;

constexpr auto tools = std::to_array<ToolFacts>({
    {.tool = Finger, .name = "Finger", .unlimited = true},
    {.tool = Hammer, .name = "Hammer", .price = 10, .unlimited = true},
    {.tool = Racket, .name = "Racket", .price = 10, .unlimited = true},
    {.tool = Capsule, .name = "Capsule", .price = 10, .unlimited = true},
    {.tool = Knife, .name = "Knife", .price = 120, .unlimited = true},
    {.tool = Remote, .name = "Remote", .price = 120, .unlimited = true},
    {.tool = Bomb, .name = "Bomb", .price = 40},
    {.tool = Fire, .name = "Fire", .price = 90},
    {.tool = Saw, .name = "Saw", .price = 80},
    {.tool = Mine, .name = "Mine", .price = 50},
    {.tool = Poison, .name = "Poison", .price = 15},
    {.tool = Laser, .name = "Laser", .price = 150},
    {.tool = Spray, .name = "Spray", .price = 100},
    {.tool = Electricity, .name = "Electricity", .price = 120},
    {.tool = Ice, .name = "Ice", .price = 80},
    {.tool = Radar, .name = "Radar", .price = 150},
    {.tool = NightRadar, .name = "NightRadar", .price = 250},
    {.tool = SpyBug, .name = "SpyBug", .price = 200},
    {.tool = Net, .name = "Net", .price = 50},
    {.tool = Anteater, .name = "Anteater"},
    {.tool = Tree, .name = "Tree"},
});

const ToolFacts& factsOf(Tool tool) {
    return *std::ranges::find(tools, tool, &ToolFacts::tool);
}

}  // namespace

std::string_view toolName(Tool tool) {
    return factsOf(tool).name;
}

std::optional<Tool> toolNamed(std::string_view name) {
    const auto* const found = std::ranges::find(tools, name, &ToolFacts::name);
    return found == tools.end() ? std::nullopt : std::optional{found->tool};
}

int getToolPrice(Tool tool) {
    return factsOf(tool).price;
}

bool isUnlimited(Tool tool) {
    return factsOf(tool).unlimited;
}

}  // namespace zandor
