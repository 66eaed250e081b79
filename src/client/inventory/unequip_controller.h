#pragma once

#include <vector>

#include "configuration/declarations.h"
#include "core/container/object_component.h"
#include "core/store/state.h"
#include "rules/declarations.h"
#include "state/declarations.h"

namespace Orvane::Rules {
struct ArmorRegistry;
} // namespace Orvane::Rules

namespace Orvane::Client::Inventory {

// Keeps the preset to what the current class may wear: whenever the class changes, what lies in a slot that the class
// has not opened, or in a slot that does not suit it, goes to the pockets, or into a new kit where they are full.
class UnequipController final : public ObjectComponent {
public:
    void UnequipItemsFromLockedSlots(const State::PlayerClassState& state);
    std::vector<int> GetLockedSlots(const State::PlayerClassState& state) const;

private:
    void Init() override;
    void OnPlayerInventoryStateChanged(const StateChanged<State::PlayerClassState>& change);

    Need<State::PlayerClassState> playerClassState;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::IPlayerItems> playerItems;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::ArmorRegistry> armorRegistry;

    ORVANE_FIELDS(playerClassState, classConfigRegistry, playerItems, itemRegistry, armorRegistry)
    ORVANE_HANDLERS(OnPlayerInventoryStateChanged)
};

} // namespace Orvane::Client::Inventory
