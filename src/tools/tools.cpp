/*
 * Gives each icon on the toolbar a module and routes touches to the modules. The module for a
 * touch on the field is looked up by the selection at that moment, so modules need not be told
 * when the selection changes.
 */
#include "tools/tools.h"

#include "tools/tool_table.h"

namespace zandor {

Tools::Tools(const Worksite& site, const Basket& basket, Toolbar::Style style)
    : toolbar(site.field, basket, style), theft(site.field, toolbar), site_(site) {
    for (ToolIcon* icon : toolbar.icons()) {
        // Made from the member `site_` and not from the parameter, because a module keeps a
        // reference to its worksite for as long as it lives.
        ToolModule& module = *(modules_[icon->name] = makeToolModule(site_, *icon));
        icon->onTouch = [&module](const Touch& touch) {
            module.handleIconTouch(touch);
            return false;  // A bug beneath the bar can still be hit.
        };
    }
    site.field.touched.connect([this](const Touch& touch) { handleTouchEvent(touch); });
}

void Tools::useAt(Point at) {
    if (ToolModule* module = inHand()) module->useAt(at);
}

void Tools::handleTouchEvent(const Touch& touch) {
    ToolModule* module = inHand();
    if (!module || !site_.field.gameIsActive()) return;
    toolbar.isInPlayBand(touch.position) ? module->handleTouch(touch) : module->handleStrayTouch(touch);
}

ToolModule* Tools::inHand() const {
    const auto found = modules_.find(site_.field.selection.getEnabledTool());
    return found == modules_.end() ? nullptr : found->second.get();
}

}  // namespace zandor
