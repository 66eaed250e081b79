#pragma once

#include <vector>

#include "client/item_rarity_upgrade/modifier_choice_slots.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Orvane::App {

// The modifier slots that a screen or window of the item upgrades shows, in their order.
template <class Root>
std::vector<Handle<Client::ItemRarityUpgrade::ChangeModifierUIComponent>> ShownModifierSlots() {
    std::vector<Handle<Client::ItemRarityUpgrade::ChangeModifierUIComponent>> slots;
    for (const auto& slot :
         Scenes::FindComponent<Root>(true)
             ->Owner()
             .template GetComponentsInChildren<Client::ItemRarityUpgrade::ChangeModifierUIComponent>()) {
        if (slot->Owner().IsActiveInHierarchy()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

} // namespace Orvane::App
