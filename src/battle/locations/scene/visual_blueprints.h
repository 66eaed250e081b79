/*
 * Gives terminals and maze altars a blueprint type each; both share one base, so the type alone
 * tells the two references apart.
 */
#pragma once

#include "battle/core/world/visual_blueprint_authoring.h"

namespace Orvane::Battle {

struct TerminalBlueprint : IVisualObjectReference {};

class TerminalBlueprintAuthoring final : public VisualBlueprintAuthoring<TerminalBlueprint> {};

struct MazeAltarBlueprint : IVisualObjectReference {};

class MazeAltarBlueprintAuthoring final : public VisualBlueprintAuthoring<MazeAltarBlueprint> {};

} // namespace Orvane::Battle
