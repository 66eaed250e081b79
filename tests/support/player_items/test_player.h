#pragma once

#include "core/ids/id_of_name.h"
#include "platform/base/collections/list.h"
#include "rules/classes/class_config_registry.h"
#include "rules/items/armor_registry.h"
#include "services/player_items/player_items.h"
#include "state/classes/player_class_state.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/state/test_container.h"

namespace Orvane::Testing {

Core::ItemId ItemIdOf(std::string_view name);

// Gear comes at full durability.
State::Item ItemOf(std::string_view name, std::uint32_t count = 1, std::uint16_t rank = 0);

State::SlotReference InPocket(int slot);
State::SlotReference InPreset(State::PresetSlot slot);

// The real PlayerItems over a store, for a player who owns nothing and has every slot of the preset. It knows:
//   resources: wood, ore (10 to a stack, 50 in a chest), essence (100)   currencies: gold, gems
//   consumables: potion, elixir, tonic, salve (5)                        jewellery: ring
//   gear of 10 segments: sword, axe (tier 1), great_sword (tier 2), helmet
//   small_bag (8 slots), big_bag (20), small_belt (2), big_belt (4)
// Add more with AddEntries(*Items, ...).
class TestPlayer {
public:
    explicit TestPlayer(Ref<Store> store);

    // Defines PlayerItems, its providers, and the registries and states that it stands on.
    void DefineIn(GroupComponent& group) const;

    void Put(State::SlotReference slot, const State::Item& item) const;
    void Give(std::string_view currency, int amount) const;
    // Leaves no empty pocket.
    void FillPockets(const State::Item& filler) const;
    // A repaired station of four slots.
    State::ContainerReference AddChest(int id) const;
    State::ContainerReference AddKit(const State::ItemList& items) const;

    State::Slot At(State::SlotReference slot) const;
    // Of an item in all containers, or of a currency.
    std::uint32_t Count(std::string_view name) const;
    // The items of each kit of the storage.
    std::vector<State::ItemList> Kits() const;

    Ref<Store> ClientStore;
    Ref<Configuration::ItemRegistry> Items;
    Ref<Rules::ArmorRegistry> Armors;
    Ref<Rules::BackpackRegistry> Backpacks;
    Ref<Rules::BeltRegistry> Belts;
    Ref<Rules::ClassConfigRegistry> Classes;
    Ref<Rules::PlayerInventoryUpdateContexts> Inventory;
    Ref<Rules::EquipmentContainerUpdateContexts> Equipment;
    Ref<Rules::PlayerStorageUpdateContexts> Storage;
    Ref<Services::PlayerItems> PlayerItems;
};

class PlayerItemsTest : public ContainerTest {
public:
    TestPlayer player{store};
    Services::PlayerItems& playerItems = *player.PlayerItems;

protected:
    PlayerItemsTest() { player.DefineIn(*group); }
};

} // namespace Orvane::Testing
