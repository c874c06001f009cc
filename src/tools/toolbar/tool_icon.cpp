/*
 * Shows one tool's slot and keeps its charges, cool-down and theft. The label, the shade and the
 * covering pictures are child nodes laid over the icon. The handle to the shade is itself the mark
 * of a cool-down, so `unlock` ends one by removing that node.
 */
#include "tools/toolbar/tool_icon.h"

#include "core/field/field.h"
#include "platform/display/draw_list.h"

namespace zandor {
namespace {

std::string labelFor(int count) {
    return count > 0 ? std::to_string(count) : "";
}

/// Darkens an icon from its bottom edge up to the node's own height, and keeps within its round corners.
class Shade : public Node {
public:
    Shade() : Node(toolSlotSize, {}, anchor::bottomLeft) { alpha = 0.7; }

private:
    // The piece is cut from the lower end of the picture: at height 23.5 of 47 it starts at y
    // 23.5, so the shade's upper edge sinks as its height shrinks.
    void draw(DrawList& list, const Transform& transform) const override {
        if (size.height <= 0) return;
        list.items.emplace_back(
            PictureItem{.file = "tool_face.png",
                        .placement = placement(transform),
                        .part = Box::fromCorner({0, toolSlotSize.height - size.height}, size),
                        .tint = {43, 32, 7}});
    }
};

}  // namespace

ToolIcon::ToolIcon(Field& field, ToolEntry entry, Point corner)
    : Node(toolSlotSize, corner, anchor::bottomLeft),
      name(entry.name),
      field_(field),
      count_(isUnlimited(name) ? 0 : entry.count),
      picture_(add<Image>(Picture{iconFileOf(name), name == Tool::Tree ? Size{32, 36} : size}, Point{},
                          anchor::bottomLeft)),
      label_(add<Text>(labelFor(count_), lightText(16), field.layout.text({10, -10}), anchor::bottomLeft)) {}

void ToolIcon::updateToolCount() {
    // Zero means unlimited or used up, and neither may count down further.
    if (count_ == 0) return;
    label_.text = labelFor(--count_);
    if (count_ == 0) {
        picture_.alpha = 0.5;
        cover({"tool_finished.png", size});
    }
    field_.selection.setEnabledTool(Tool::Finger);
}

void ToolIcon::showTimerNotification(Duration time) {
    Node& shade = add<Shade>();
    notifier_ = shade;
    label_.toFront();

    // Cut to whole seconds, so 4.5 s gives 4 steps of 47 / 4 = 11.75.
    const int seconds = static_cast<int>(time / 1s);
    const auto sink = [&shade, step = size.height / seconds] {
        shade.size.height = std::max(shade.size.height - step, 0.0);
    };
    // Tied to the shade, which the sink holds by plain reference and `unlock` may remove before
    // the last step.
    field_.timers.performAfterDelay(1s, sink, seconds).endsWith(shade);
}

void ToolIcon::unlock() {
    if (notifier_) notifier_->remove();
}

void ToolIcon::markStolen() {
    stolen_ = true;
    cover({"tool_stolen.png", picture_.size});
}

void ToolIcon::cover(Picture overlay) {
    add<Image>(std::move(overlay), Point{}, anchor::bottomLeft);
}

}  // namespace zandor
