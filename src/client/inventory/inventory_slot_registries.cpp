/*
 * Builds the object that slots share for drawing, taking the preview template from the preview
 * registries and storing the other references as they are given.
 */
#include "client/inventory/inventory_slot_registries.h"

#include "client/item_widgets/item_preview_registries.h"

namespace Orvane::Client::Inventory {

Ref<InventorySlotRegistries> InventorySlotRegistries::Make(const ItemWidgets::ItemPreviewRegistries& previews,
                                                           Ref<Rules::ClassConfigRegistry> classes,
                                                           Ref<Battle::ClassVisualRegistry> classVisuals,
                                                           Ref<Rules::ArmorRegistry> armors,
                                                           Ref<Battle::LeaderboardVisualRegistry> leaderboardVisuals,
                                                           Handle<Core::ITimeProvider> timeProvider,
                                                           Ref<UI::IScreenInput> input) {
    // Each call makes a new object, and slots compare it by identity. Calling this on every pass
    // would look like a change to all of them, so a screen should keep the result.
    const auto made = MakeRef<InventorySlotRegistries>();
    // Slots copy this template whole before setting their own item.
    made->Preview = previews.Preview();
    made->ClassConfigRegistry = std::move(classes);
    made->ClassVisualRegistry = std::move(classVisuals);
    made->ArmorRegistry = std::move(armors);
    made->LeaderboardVisualRegistry = std::move(leaderboardVisuals);
    made->TimeProvider = std::move(timeProvider);
    made->ScreenInput = std::move(input);
    return made;
}

} // namespace Orvane::Client::Inventory
