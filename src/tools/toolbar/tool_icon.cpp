#include "tools/toolbar/tool_icon.h"

#include "core/field/field.h"

namespace zandor {
namespace {

std::string labelFor(int count) {
    return count > 0 ? std::to_string(count) : "";
}

}  // namespace

ToolIcon::ToolIcon(Field& field, ToolEntry entry, Point corner)
    : Node(toolSlotSize, corner, anchor::bottomLeft),
      name(entry.name),
      field_(field),
      count_(isUnlimited(name) ? 0 : entry.count),
      picture_(add<Image>(Picture{iconFileOf(name), name == Tool::Tree ? Size{32, 36} : size},
                          localBox().centre())),
      label_(add<Text>(labelFor(count_), lightText(16), field.layout.text({10, -10}), anchor::bottomLeft)) {}

void ToolIcon::updateToolCount() {
    if (count_ == 0) return;
    label_.text = labelFor(--count_);
    if (count_ == 0) {
        picture_.alpha = 0.5;
        cover("tool_finished.png");
    }
    field_.selection.setEnabledTool(Tool::Finger);
}

void ToolIcon::showTimerNotification(Duration time) {
    Node& shade = add<Rectangle>(localBox(), Colour{43, 32, 7}, anchor::bottomLeft);
    shade.alpha = 0.7;
    notifier_ = shade;
    label_.toFront();

    const int seconds = static_cast<int>(time / 1s);
    const auto sink = [&shade, step = size.height / seconds] {
        shade.size.height = std::max(shade.size.height - step, 0.0);
    };
    field_.timers.performAfterDelay(1s, sink, seconds).endsWith(shade);
}

void ToolIcon::unlock() {
    if (notifier_) notifier_->remove();
}

void ToolIcon::markStolen() {
    stolen_ = true;
    cover("tool_stolen.png");
}

void ToolIcon::cover(std::string file) {
    add<Image>(Picture{std::move(file), size}, localBox().centre());
}

}  // namespace zandor
