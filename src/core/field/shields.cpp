/*
 * Gives nodes a touch handler that answers true to swallow a touch and false to let it through.
 */
#include "core/field/shields.h"

#include "platform/display/touch_area.h"

namespace zandor {

void AddObjectsTouchListener(Field& field, CircleShield shield) {
    AddObjectsTouchListener(
        field, addRoundTouchArea(field.layers.getHolesDisplayGroups(), shield.centre, shield.radius));
}

void AddObjectsTouchListener(Field& field, RectangleShield shield, RacketPasses passes) {
    Node& area = addTouchArea(field.layers.getHolesDisplayGroups(), Box::around(shield.centre, shield.size),
                              shield.rotation);
    AddObjectsTouchListener(field, area, passes);
}

void AddObjectsTouchListener(Field& field, Node& object, RacketPasses passes) {
    // Holds the selection by reference, so the tool is looked up at each touch; the field must
    // outlive the node.
    object.onTouch = [&selection = field.selection, passes](const Touch& touch) {
        if (selection.getEnabledTool() != Tool::Racket) return true;
        return passes == RacketPasses::swat && touch.phase != TouchPhase::began;
    };
}

}  // namespace zandor
