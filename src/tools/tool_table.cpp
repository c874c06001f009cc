/*
 * Finds the module for a tool's name in one constant table of makers. Tools that remember nothing
 * are plain functions, which two templates wrap in a module: one calls the function from `useAt`,
 * the other from `pick`. The other rows name makers that are written elsewhere.
 */
#include "tools/tool_table.h"

#include <array>

namespace zandor {
namespace {

// The function is a template argument, so each row gets a maker with the plain signature that
// `ModuleMaker` asks for.
template <void (*use)(const Worksite&, Point)>
std::unique_ptr<ToolModule> onField(const Worksite& worksite, ToolIcon& toolIcon) {
    struct Module : ToolModule {
        using ToolModule::ToolModule;

        void useAt(Point at) override { use(site, at); }
    };
    return std::make_unique<Module>(worksite, toolIcon);
}

template <void (*use)(const Worksite&)>
std::unique_ptr<ToolModule> fromIcon(const Worksite& worksite, ToolIcon& toolIcon) {
    struct Module : ToolModule {
        using ToolModule::ToolModule;

        // Replaces the base `pick`, which would take the tool in hand, so the charge that
        // `handleTouch` would have spent is spent here.
        void pick() override {
            icon.updateToolCount();
            use(site);
        }
    };
    return std::make_unique<Module>(worksite, toolIcon);
}

struct Row {
    Tool tool;
    ModuleMaker* make;
};

constexpr auto table = std::to_array<Row>({
    {Tool::Hammer, makeHammer},
    {Tool::Racket, onField<newRacket>},
    {Tool::Capsule, onField<newCapsule>},
    {Tool::Knife, makeKnife},
    {Tool::Remote, fromIcon<destroyRobotBugs>},
    {Tool::Bomb, onField<newBomb>},
    {Tool::Fire, onField<newFire>},
    {Tool::Saw, onField<newSaw>},
    {Tool::Mine, onField<newMine>},
    {Tool::Poison, onField<newPoison>},
    {Tool::Laser, makeLaser},
    {Tool::Spray, makeSpray},
    {Tool::Electricity, makeElectricity},
    {Tool::Ice, makeIce},
    {Tool::Radar, makeRadar},
    {Tool::NightRadar, makeNightRadar},
    {Tool::SpyBug, fromIcon<sendSpyBug>},
    {Tool::Net, onField<newNet>},
    {Tool::Anteater, fromIcon<newAnteater>},
    {Tool::Tree, fromIcon<dropTreeBranch>},
});

}  // namespace

std::unique_ptr<ToolModule> makeToolModule(const Worksite& site, ToolIcon& icon) {
    // The row is used without a check, so a tool needs one before it can have an icon.
    // `Tool::Finger` has none, as the toolbar makes no icon for it.
    return std::ranges::find(table, icon.name, &Row::tool)->make(site, icon);
}

}  // namespace zandor
