/*
 * Builds the strip at the bottom of a level from a basket, and tells where its parts lie. The
 * bar's picture comes first, since the finger's slot, the icons and the play band are placed by
 * it. After that the work is done by callbacks: a touch on the finger's slot changes the
 * selection, and the selection's signal moves the marker.
 */
#include "tools/toolbar/toolbar.h"

#include <array>

#include "core/field/field.h"
#include "platform/display/touch_area.h"

namespace zandor {
namespace {

constexpr std::array slotLefts{65.0, 129.0, 193.0, 257.0};
constexpr double topBarHeight = 40;

Picture pictureOf(Toolbar::Style style) {
    if (style == Toolbar::Style::child) return {"childtoolbar.png", {320, 56}};
    return {"toolbar.png", {320, 54}};
}

/// Adds the entry's charges to the slot that holds its tool, or else gives it the next free one.
void AddTool(Basket& slots, const ToolEntry& entry) {
    // A negative count adds nothing: hammers of 2 and -1 make one slot with 2.
    const int charges = std::max(entry.count, 0);
    if (const auto slot = std::ranges::find(slots, entry.name, &ToolEntry::name); slot != slots.end()) {
        slot->count += charges;
    } else if (entry.name != Tool::Finger && slots.size() < slotLefts.size()) {
        slots.push_back({entry.name, charges});
    }
}

}  // namespace

Toolbar::Toolbar(Field& field, const Basket& basket, Style style)
    : field_(field),
      layer_(field.layers.getToolsDisplayGroup()),
      bar_(layer_.add<Image>(pictureOf(style), Point{0, field.layout.screenBottom}, anchor::bottomLeft)) {
    if (style == Style::child) return;

    addFingerSlot();
    setToolsDg(basket);
    addSelectionMarker();
}

ToolIcon* Toolbar::iconOf(Tool tool) const {
    const auto found = std::ranges::find(icons_, tool, &ToolIcon::name);
    return found == icons_.end() ? nullptr : *found;
}

Box Toolbar::fingerSlot() const {
    return Box::around({32, bar_.screenBounds().centre().y + 3}, toolSlotSize);
}

bool Toolbar::isInPlayBand(Point at) const {
    return field_.layout.screen.top + topBarHeight < at.y && at.y < bar_.screenBounds().top;
}

void Toolbar::addFingerSlot() {
    addTouchArea(layer_, fingerSlot()).onTouch = [this](const Touch& touch) {
        if (touch.phase == TouchPhase::ended && field_.gameIsActive()) {
            field_.selection.setEnabledTool(Tool::Finger);
        }
        return false;
    };
}

void Toolbar::setToolsDg(const Basket& basket) {
    Basket slots;
    // Entries are merged before icons are made, since an icon takes its count when it is built. A
    // fifth kind of tool is dropped, while more charges for one of the first four still count.
    for (const ToolEntry& entry : basket) AddTool(slots, entry);
    for (const ToolEntry& entry : slots) {
        // The number of icons so far picks the place: the third begins at x 193.
        const Point corner{slotLefts[icons_.size()], bar_.position.y};
        icons_.push_back(&layer_.add<ToolIcon>(field_, entry, corner));
    }
}

void Toolbar::addSelectionMarker() {
    Node& marker = layer_.add<Image>(Picture{"selectedtool.png", toolSlotSize}, fingerSlot().centre());
    field_.selection.changed.connect([this, &marker](Tool tool) {
        // The finger has no icon, so the marker falls back to its slot.
        const ToolIcon* icon = iconOf(tool);
        marker.position = (icon ? icon->screenBounds() : fingerSlot()).centre();
    });
}

}  // namespace zandor
