#pragma once

#include "core/container/group_component.h"
#include "support/player_items/test_player.h"

namespace Orvane::Testing {

// What the inventory panel stands on, beside the test player's containers: the registries that draw items, the
// comparer, the bulk moves, a clock, touch input and a sheet of texts, empty unless the sample game's are asked for.
// The player's items get a plain icon.
enum class ScreenTexts { None, SampleGame };
void DefineInventoryScreenNeeds(GroupComponent& group, const TestPlayer& player, ScreenTexts texts = ScreenTexts::None);

// The modules of the panel's widgets.
void AddInventoryScreenModules();

// The panel of ui/inventory/inventory under a new object of the group.
Handle<SceneObject> ShowInventory(GroupComponent& group);

} // namespace Orvane::Testing
