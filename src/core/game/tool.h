#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandor {

/// What the player can have in hand. No shop sells the last three.
enum class Tool {
    Finger,
    Hammer,
    Racket,
    Capsule,
    Knife,
    Remote,
    Bomb,
    Fire,
    Saw,
    Mine,
    Poison,
    Laser,
    Spray,
    Electricity,
    Ice,
    Radar,
    NightRadar,
    SpyBug,
    Net,
    Anteater,
    Tree,
};

/// One bought tool. `count` is its charges, and 0 for an unlimited tool.
struct ToolEntry {
    Tool name = Tool::Finger;
    int count = 0;

    friend bool operator==(ToolEntry, ToolEntry) = default;
};

/// What the shop hands to the toolbar, in the order bought.
using Basket = std::vector<ToolEntry>;

std::string_view toolName(Tool tool);
std::optional<Tool> toolNamed(std::string_view name);

/// The picture that stands for a tool in the basket and on the toolbar; empty for the finger.
std::string iconFileOf(Tool tool);

/// In coins, for one charge or for the whole of an unlimited tool.
int getToolPrice(Tool tool);

/// Bought once and never used up.
bool isUnlimited(Tool tool);

}  // namespace zandor
