/*
 * Trades coins for basket entries and back at the same price. A limited tool's entry counts its
 * charges; an unlimited one is simply there or not, and its count is never touched.
 */
#include "tools/shop/shop.h"

#include <algorithm>

namespace zandor {

Shop::Answer Shop::buy(Tool tool) {
    const int count = currentCount(tool);
    if (count > 0 && isUnlimited(tool)) return Answer::ignored;
    const bool noSlot = count == 0 && basket_.size() == basketSlots;
    // A tool that the level doesn't offer has a `maxCount` of 0, which equals its count of 0, so
    // it is refused here.
    if (noSlot || count == maxCount(tool) || getToolPrice(tool) > coins_) return Answer::refused;

    coins_ -= getToolPrice(tool);
    everBought_.insert(tool);
    if (count == 0) basket_.push_back({.name = tool});
    if (!isUnlimited(tool)) ++std::ranges::find(basket_, tool, &ToolEntry::name)->count;
    return Answer::done;
}

Shop::Answer Shop::remove(Tool tool) {
    const auto entry = std::ranges::find(basket_, tool, &ToolEntry::name);
    // A tool bought earlier and wholly given back is refused; one never bought is ignored.
    if (entry == basket_.end()) return everBought_.contains(tool) ? Answer::refused : Answer::ignored;

    coins_ += getToolPrice(tool);
    if (isUnlimited(tool) || --entry->count == 0) basket_.erase(entry);
    return Answer::done;
}

int Shop::maxCount(Tool tool) const {
    const auto allowance = std::ranges::find(level_.avialableTools, tool, &ToolAllowance::name);
    if (allowance == level_.avialableTools.end()) return 0;
    return isUnlimited(tool) ? 1 : allowance->maxCount;
}

int Shop::currentCount(Tool tool) const {
    const auto entry = std::ranges::find(basket_, tool, &ToolEntry::name);
    if (entry == basket_.end()) return 0;
    return isUnlimited(tool) ? 1 : entry->count;
}

}  // namespace zandor
