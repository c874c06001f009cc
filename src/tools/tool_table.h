#pragma once

#include <memory>

#include "tools/tool_module.h"

namespace zandor {

/// The module of the tool that `icon` shows.
std::unique_ptr<ToolModule> makeToolModule(const Worksite& site, ToolIcon& icon);

// Tools that are used at a point of the field, and remember nothing.
void newRacket(const Worksite& site, Point at);
void newCapsule(const Worksite& site, Point at);
void newBomb(const Worksite& site, Point at);
void newFire(const Worksite& site, Point at);
void newSaw(const Worksite& site, Point at);
void newMine(const Worksite& site, Point at);
void newPoison(const Worksite& site, Point at);
void newNet(const Worksite& site, Point at);

// Tools that go off when their icon is tapped, and remember nothing.
void destroyRobotBugs(const Worksite& site);
void sendSpyBug(const Worksite& site);
void newAnteater(const Worksite& site);
void dropTreeBranch(const Worksite& site);

// Tools with a module of their own.
using ModuleMaker = std::unique_ptr<ToolModule>(const Worksite& site, ToolIcon& icon);
ModuleMaker makeHammer, makeKnife, makeLaser, makeSpray, makeElectricity, makeIce, makeRadar, makeNightRadar;

}  // namespace zandor
