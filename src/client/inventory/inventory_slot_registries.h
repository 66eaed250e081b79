#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/item_widgets/item_preview_state.h"
#include "core/declarations.h"
#include "platform/base/object.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
struct ArmorRegistry;
} // namespace Orvane::Rules

namespace Orvane::UI {
class IScreenInput;
} // namespace Orvane::UI

namespace Orvane::Client::Inventory {

// What the slots of an item container draw their items with. A screen fills one and hands the same object down to
// every group and slot, which compare it by identity.
struct InventorySlotRegistries final : Object {
    static Ref<InventorySlotRegistries> Make(const ItemWidgets::ItemPreviewRegistries& previews,
                                             Ref<Rules::ClassConfigRegistry> classes,
                                             Ref<Battle::ClassVisualRegistry> classVisuals,
                                             Ref<Rules::ArmorRegistry> armors,
                                             Ref<Battle::LeaderboardVisualRegistry> leaderboardVisuals,
                                             Handle<Core::ITimeProvider> timeProvider, Ref<UI::IScreenInput> input);

    ItemWidgets::ItemPreviewCurrentState Preview; // the registries of the previews, without an item
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Rules::ArmorRegistry> ArmorRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Handle<Core::ITimeProvider> TimeProvider;
    Ref<UI::IScreenInput> ScreenInput;
};

} // namespace Orvane::Client::Inventory
