/*
 * Builds a working set of player items over a store from small JSON registries, for tests that
 * name items and slots directly. The constructor brings the inventory and class states into being,
 * lays the inventory, equipment and storage contexts over the same store and joins them in
 * PlayerItems. Slot writes go through the context of their container, while currency, chests and
 * kits are dispatched to the store as events. DefineIn is a separate step that shares the result
 * with a group.
 */
#include "support/player_items/test_player.h"

#include "platform/base/collections/list.h"
#include "state/inventory/load_handler.h"

namespace Orvane::Testing {

using State::ContainerReference;

namespace {

// The entries marked IsDurable must stay in step with the Gear list in ItemOf, which does not read
// this text.
constexpr std::string_view ItemEntries = R"({
    "wood": {"StackSize": 10, "EquipmentContainerStackSize": 50, "SubType": "material"},
    "ore": {"StackSize": 10, "EquipmentContainerStackSize": 50, "SubType": "material"},
    "essence": {"StackSize": 100, "EquipmentContainerStackSize": 100},
    "gold": {"Type": "Currency"},
    "gems": {"Type": "Currency"},
    "potion": {"Type": "Consumable", "StackSize": 5, "EquipmentContainerStackSize": 20},
    "elixir": {"Type": "Consumable", "StackSize": 5, "EquipmentContainerStackSize": 20},
    "tonic": {"Type": "Consumable", "StackSize": 5, "EquipmentContainerStackSize": 20},
    "salve": {"Type": "Consumable", "StackSize": 5, "EquipmentContainerStackSize": 20},
    "ring": {"Type": "Ring", "Tier": 1, "StackSize": 1, "EquipmentContainerStackSize": 1, "IsRarity": true},
    "sword": {"Type": "Weapon", "Tier": 1, "Category": "swords", "StackSize": 1, "EquipmentContainerStackSize": 1,
              "IsRarity": true, "IsDurable": true, "MaxDurability": 10},
    "axe": {"Type": "Weapon", "Tier": 1, "Category": "axes", "StackSize": 1, "EquipmentContainerStackSize": 1,
            "IsRarity": true, "IsDurable": true, "MaxDurability": 10},
    "great_sword": {"Type": "Weapon", "Tier": 2, "Category": "swords", "StackSize": 1, "EquipmentContainerStackSize": 1,
                    "IsRarity": true, "IsDurable": true, "MaxDurability": 10},
    "helmet": {"Type": "Armor", "Tier": 1, "StackSize": 1, "EquipmentContainerStackSize": 1, "IsRarity": true,
               "IsDurable": true, "MaxDurability": 10},
    "small_bag": {"Type": "Backpack", "StackSize": 1, "EquipmentContainerStackSize": 1},
    "big_bag": {"Type": "Backpack", "StackSize": 1, "EquipmentContainerStackSize": 1, "IsDurable": true,
                "MaxDurability": 10},
    "small_belt": {"Type": "Belt", "StackSize": 1, "EquipmentContainerStackSize": 1},
    "big_belt": {"Type": "Belt", "StackSize": 1, "EquipmentContainerStackSize": 1}
})";

} // namespace

Core::ItemId ItemIdOf(std::string_view name) {
    return Core::IdOf<Core::ItemId>(name);
}

// Durability is a share and not a number of segments: "sword" gets 1.0 although its MaxDurability
// is 10, and "wood" gets 0. An entry that a test adds also gets 0 unless its name is in Gear.
State::Item ItemOf(std::string_view name, std::uint32_t count, std::uint16_t rank) {
    static constexpr std::string_view Gear[]{"sword", "axe", "great_sword", "helmet", "big_bag"};
    return {.Id = ItemIdOf(name), .Count = count, .Rank = rank, .Durability = Contains(Gear, name) ? 1.0f : 0.0f};
}

State::SlotReference InPocket(int slot) {
    return {ContainerReference::Pockets, static_cast<std::uint16_t>(slot)};
}

State::SlotReference InPreset(State::PresetSlot slot) {
    return {ContainerReference::Preset, SlotIdOf(slot)};
}

TestPlayer::TestPlayer(Ref<Store> store)
    : ClientStore(store),
      Items(MakeRegistry<Configuration::ItemRegistry>(ItemEntries)),
      Armors(MakeRegistry<Rules::ArmorRegistry>(R"({"helmet": {"Slot": "Head"}})")),
      Backpacks(
          MakeRegistry<Rules::BackpackRegistry>(R"({"small_bag": {"Capacity": 8}, "big_bag": {"Capacity": 20}})")),
      Belts(MakeRegistry<Rules::BeltRegistry>(R"({"small_belt": {"Capacity": 2}, "big_belt": {"Capacity": 4}})")),
      Classes(MakeRegistry<Rules::ClassConfigRegistry>(
          R"({"fighter": {"StartPresetSlots": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]}})")) {
    const auto fighter = Core::IdOf<Core::ClassId>("fighter");
    // The create events go in a dispatch of their own, so that the class events meet an inventory
    // that exists.
    store->Dispatch(State::PlayerInventoryLoadHandler().GetCreateEvents());
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = fighter},
                    State::PlayerClassChangedEvent{.ClassId = fighter});

    Inventory = MakeRef<Rules::PlayerInventoryUpdateContexts>(store, store->Get<State::PlayerInventoryState>(),
                                                              store->Get<State::PlayerClassState>(), Items, Belts,
                                                              Armors, Backpacks, Classes);
    // A chest finds its size by name: its single tier points to the slots config "four", whose
    // SlotsCount is 4. The two strings must agree.
    Equipment = MakeRef<Rules::EquipmentContainerUpdateContexts>(
        store, Items,
        MakeRegistry<Rules::EquipmentItemRegistry>(
            R"({"chest": {"Type": "Container", "TierConfigs": [{"SlotsConfigId": "four"}]}})"),
        MakeSingletonRegistry<Rules::EquipmentConfigRegistry>(R"({"EquipmentsOrder": [1, 2, 3]})"),
        MakeRegistry<Rules::ContainerSlotsConfigRegistry>(R"({"four": {"SlotsCount": 4}})"),
        store->Get<State::EquipmentsState>());
    Storage = MakeRef<Rules::PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
    PlayerItems =
        MakeRef<Services::PlayerItems>(*store, Equipment, Inventory, Storage, store->Get<State::CurrencyState>());
}

// The inventory and class states need no event here because the constructor has already changed
// them; the other three it only fetched.
void TestPlayer::DefineIn(GroupComponent& group) const {
    const auto define = [&](const auto&... values) { (group.Define(values), ...); };
    define(Items, Armors, Backpacks, Belts, Classes, Inventory, Equipment, Storage, PlayerItems);
    // The store defines a state when it is first changed.
    ClientStore->Dispatch(InitializeState(ClientStore->Get<State::CurrencyState>()),
                          InitializeState(ClientStore->Get<State::EquipmentsState>()),
                          InitializeState(ClientStore->Get<State::PlayerStorageState>()));
}

// Queues the move in the container's context and sends it at once. The context is used without a
// check, so add a chest or kit before putting anything in it.
void TestPlayer::Put(State::SlotReference slot, const State::Item& item) const {
    const auto context = PlayerItems->GetContainer(slot.Container);
    context->UpdateEvents()->push_back(State::ItemMovedEvent{.SlotId = slot.SlotId, .Item = item});
    context->Dispatch();
}

// The amount is a change and not a new balance: giving 5 gold twice dispatches two deltas of 5.
void TestPlayer::Give(std::string_view currency, int amount) const {
    ClientStore->Dispatch(State::PlayerCurrencyChangedEvent{.Id = ItemIdOf(currency), .Delta = amount});
}

void TestPlayer::FillPockets(const State::Item& filler) const {
    // MaxSlots is read once, before the first Put; if it is 8, the loop visits slots 7 down to 0.
    // Each empty pocket gets the filler with its full count.
    for (int slot = Inventory->GetPocketsUpdateContext()->MaxSlots() - 1; slot >= 0; --slot) {
        if (!At(InPocket(slot))) {
            Put(InPocket(slot), filler);
        }
    }
}

ContainerReference TestPlayer::AddChest(int id) const {
    ClientStore->Dispatch(
        State::EquipmentCreatedEvent{.ContainerId = id, .EquipmentId = ItemIdOf("chest"), .IsRepaired = true});
    return ContainerReference::Equipment(id);
}

ContainerReference TestPlayer::AddKit(const State::ItemList& items) const {
    // The event already carries the id of the new element, so it is kept to make the reference
    // after the dispatch.
    const auto event = Storage->CreateNewElementEvent(items, 0, "", "");
    ClientStore->Dispatch(event);
    return ContainerReference::StorageElement(event.Element.Id);
}

State::Slot TestPlayer::At(State::SlotReference slot) const {
    return Rules::TryGetItem(*PlayerItems, slot);
}

// Both lookups run for any name. Ten wood in a pocket and 40 in a chest give 50, with nothing
// added by the currency side.
std::uint32_t TestPlayer::Count(std::string_view name) const {
    return Rules::GetItemCount(*PlayerItems, ItemIdOf(name)) + PlayerItems->GetCurrencyCount(ItemIdOf(name));
}

std::vector<State::ItemList> TestPlayer::Kits() const {
    std::vector<State::ItemList> kits;
    // Positions are lost: slots of wood, empty, ore become a list of wood and ore. A kit without
    // items still yields an empty list.
    Storage->GetContainers([&](std::int64_t, const State::SlotList& slots) {
        State::ItemList& kit = kits.emplace_back();
        for (const State::Slot& slot : slots) {
            if (slot) {
                kit.push_back(*slot);
            }
        }
    });
    return kits;
}

} // namespace Orvane::Testing
