/*
 * Runs item rules on a working copy of a player's backend states and counts what a player holds.
 * The working store of a BackendPlayer copies a state from BackendMetaStore on first use, a
 * recorder collects the stored events that the rule dispatches, and Commit sends them to the
 * backend as one change. Until Commit, the backend's states stay as they were. BackendRules
 * supplies the shared registries and item services, and the Holdings functions total items and
 * currencies so that two moments or two sides can be compared.
 */
#include "support/backend/backend_player_items.h"

#include <unordered_set>

#include "platform/base/exception.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/container_slots_config_registry.h"
#include "rules/client_core/equipment_registries.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/inventory_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/items/equipment_item_registry.h"
#include "rules/items/item_creation_service.h"
#include "rules/items/item_enchanters.h"
#include "rules/items/item_leveling_registry.h"
#include "rules/items/item_modifier_generation_service.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/items/item_modifier_service.h"
#include "rules/items/item_rarities_registry.h"
#include "rules/items/item_stat_enchant_registry.h"
#include "rules/stats/stat_registry.h"
#include "services/meta_store/store_serializer.h"
#include "services/player_items/player_items.h"
#include "state/classes/player_class_state.h"
#include "state/equipment/equipments_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"
#include "support/built_content/built_content.h"

namespace Orvane::Testing {

using namespace Rules;

BackendRules& BackendRules::Instance() {
    // Kept to the end of the process, past every reset of the client.
    static BackendRules* rules = new BackendRules();
    return *rules;
}

BackendRules::BackendRules() {
    for (const Ref<Configuration::IConfigRegistry>& registry : BuiltRegistries()) {
        registries.push_back(registry.As<Object>());
    }
    const auto items = Get<Configuration::ItemRegistry>();
    const auto rarities = Get<ItemRaritiesRegistry>();
    const auto statModifiers = Get<ItemModifierStatRegistry>();
    // Modifiers and ModifierGeneration must be set before ItemCreation, whose last enchanter is
    // handed both.
    Modifiers = MakeRef<ItemModifierService>(
        Get<ItemModifierParameterRegistry>(), Get<ItemModifierParameterMultipleRegistry>(), statModifiers,
        Get<ItemModifierElementalRegistry>(), Get<ItemModifierWeaponDamageTypeRegistry>(),
        Get<ItemModifierOrbEffectRegistry>(), rarities, Get<ItemModifierGroupRegistry>());
    ModifierGeneration = MakeRef<ItemModifierGenerationService>(Get<ItemModifierGroupRegistry>(), rarities);
    ItemCreation = MakeRef<ItemCreationService>(std::vector<Ref<IItemEnchanter>>{
        MakeRef<ItemSplitEnchanter>(items),
        MakeRef<ItemRankEnchanter>(items, Get<ItemLevelingRegistry>(), Get<ItemLevelPresetRegistry>()),
        MakeRef<ItemStatsEnchanter>(Get<ItemStatEnchantRegistry>(), Get<StatRegistry>(), statModifiers),
        MakeRef<ItemRarityEnchanter>(items),
        MakeRef<ItemRarityModifiersEnchanter>(items, rarities, Modifiers, ModifierGeneration)});
}

void BackendRules::ThrowMissing(const char* registry) {
    throw InvalidOperationException(fmt::format("The sample game has no registry {0}", registry));
}

// The store that the rule sees. A state is copied from the backend when it is first asked for, and every stored event
// dispatched into it is kept for the commit.
class BackendPlayer::WorkingStore final : public IStore {
public:
    struct Recorder final : IEventMiddleware {
        void Invoke(const EventView& newEvent, const Ref<StoreTaskCompletionSource>&) override {
            // Other events still go on to the inner store but are not recorded, so Commit does not
            // send them.
            if (newEvent.As<IStoredEvent>()) {
                Dispatched.push_back(newEvent.Keep());
            }
        }

        StoreEvents Dispatched;
    };

    WorkingStore(BackendMetaStore& meta, Core::UserId user) : meta(meta), user(user) {
        // The recorder sits on the inner store, so it also sees events dispatched straight to
        // Inner(), which do not pass through DispatchAll.
        inner->AddMiddleware(Ref<IEventMiddleware>(recorder));
    }

    Snapshot<IMutableState> GetSnapshot(Type stateType) override {
        Seed(stateType);
        return inner->GetSnapshot(stateType);
    }
    void AddMiddleware(Ref<IStateMiddleware> middleware) override { inner->AddMiddleware(std::move(middleware)); }
    void AddMiddleware(Ref<IEventMiddleware> middleware) override { inner->AddMiddleware(std::move(middleware)); }

    // Dispatching here skips Seed, so a state must have been asked for through the working store
    // first, or events would meet one that was not copied from the backend.
    EventSourcing::Store& Inner() { return *inner; }
    StoreEvents& Dispatched() { return recorder->Dispatched; }

protected:
    void DispatchAll(std::span<const EventView> events, const Ref<StoreTaskCompletionSource>&) override {
        StoreEvents kept;
        for (const EventView& event : events) {
            // The states of the whole batch are seeded before any of its events is applied, and
            // the events then go on in a single dispatch.
            Seed(event.GetStateType());
            kept.push_back(event.Keep());
        }
        inner->Dispatch(std::move(kept));
    }

private:
    void Seed(Type stateType) {
        // The insert fails for a type seen before, so a later read keeps the rule's own changes
        // and does not copy again. A type that is not an IStoredState is marked but not copied, as
        // the backend holds only stored states.
        if (!seeded.insert(stateType).second || !stateType.Is(TypeId<IStoredState>())) {
            return;
        }
        const Ref<IStoredState> original = meta.Get(user, stateType);
        // The round trip through the serializer makes a separate object. Sharing the backend's own
        // would let a rule's events show there before Commit.
        const Value copy = serializer.Deserialize(AsBytes(serializer.Serialize(Value(original))), stateType);
        inner->Dispatch(InitializeState(copy.AsRef<IMutableState>(), meta.Revision(user, stateType)));
    }

    BackendMetaStore& meta;
    Core::UserId user;
    Services::StoreSerializer serializer{Services::StoreSerializer::CreateOptions()};
    Ref<EventSourcing::Store> inner = MakeRef<EventSourcing::Store>();
    Ref<Recorder> recorder = MakeRef<Recorder>();
    std::unordered_set<Type> seeded;
};

BackendPlayer::BackendPlayer(BackendMetaStore& meta, Core::UserId user)
    : meta(meta), user(user), working(MakeRef<WorkingStore>(meta, user)), store(working) {
    const BackendRules& rules = BackendRules::Instance();
    const auto itemRegistry = rules.Get<Configuration::ItemRegistry>();
    auto inventory = MakeRef<PlayerInventoryUpdateContexts>(
        store, store->Get<State::PlayerInventoryState>(), store->Get<State::PlayerClassState>(), itemRegistry,
        rules.Get<BeltRegistry>(), rules.Get<ArmorRegistry>(), rules.Get<BackpackRegistry>(),
        rules.Get<ClassConfigRegistry>());
    auto equipment = MakeRef<EquipmentContainerUpdateContexts>(
        store, itemRegistry, rules.Get<EquipmentItemRegistry>(), rules.Get<EquipmentConfigRegistry>(),
        rules.Get<ContainerSlotsConfigRegistry>(), store->Get<State::EquipmentsState>());
    auto storage = MakeRef<PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
    // PlayerItems works on the inner store, while the contexts above go through the seeding one.
    // Both end in the same recorder.
    items = MakeRef<Services::PlayerItems>(working->Inner(), std::move(equipment), std::move(inventory),
                                           std::move(storage), store->Get<State::CurrencyState>());
}

BackendPlayer::~BackendPlayer() = default;

Core::UserId BackendPlayer::Of(TestBackend& backend, const BackendCall& call) {
    return backend.Get<BackendUsers>().UserOf(call);
}

const StoreEvents& BackendPlayer::Dispatched() const {
    return working->Dispatched();
}

void BackendPlayer::Commit() {
    if (!working->Dispatched().empty()) {
        // The exchange empties the recorder as it hands the events over, so a second Commit sends
        // only what was dispatched since the first. With nothing recorded, Change is not called
        // and no revision rises.
        meta.Change(user, std::exchange(working->Dispatched(), {}));
    }
}

namespace {

// Stacks of one item in several slots add up: counts of 3 and 2 give 5. An empty slot has nothing
// to dereference and is skipped.
void Add(Holdings& holdings, const State::SlotList& slots) {
    for (const State::Slot& slot : slots) {
        if (slot) {
            holdings[slot->Id] += slot->Count;
        }
    }
}

// Source needs only a Get<T>() that gives the state itself. StoredStates, ClientStates and
// BackendPlayer all fit, so the backend, a client and a rule's working copy are counted by the
// same code.
template <class Source>
Holdings HoldingsIn(Source& source) {
    Holdings holdings;
    const auto& inventory = source.template Get<State::PlayerInventoryState>();
    Add(holdings, inventory.Pockets.Items);
    Add(holdings, inventory.Preset.Items);
    for (const auto& [id, element] : source.template Get<State::PlayerStorageState>().Elements) {
        Add(holdings, element.Items);
    }
    for (const auto& [id, station] : source.template Get<State::EquipmentsState>().Equipments) {
        Add(holdings, station.Container.Items);
    }
    for (const auto& [id, count] : source.template Get<State::CurrencyState>().Currency) {
        holdings[id] += count;
    }
    // Zero counts are dropped, so that a currency listed at 0 compares equal to one that is not
    // listed.
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

struct StoredStates {
    template <class T>
    const T& Get() {
        // The reference outlives the temporary Ref because the backend's entry holds the object
        // too.
        return *meta.Get<T>(user);
    }

    BackendMetaStore& meta;
    Core::UserId user;
};

struct ClientStates {
    template <class T>
    const T& Get() {
        return *store.Get<T>();
    }

    IClientSideStore& store;
};

} // namespace

Holdings HoldingsOf(IClientSideStore& store) {
    ClientStates states{store};
    return HoldingsIn(states);
}

// Two entries read as "5:2 9:1", id before count; empty holdings give an empty text.
std::string ToString(const Holdings& holdings) {
    std::string text;
    for (const auto& [id, count] : holdings) {
        text += fmt::format("{0}{1}:{2}", text.empty() ? "" : " ", id.Value, count);
    }
    return text;
}

Holdings HoldingsOf(BackendMetaStore& meta, Core::UserId user) {
    StoredStates states{meta, user};
    return HoldingsIn(states);
}

Holdings HoldingsOf(BackendPlayer& player) {
    return HoldingsIn(player);
}

// Changes the map in place and returns it. Adding a Difference to its before gives after again, as
// ids that cancel to zero are removed.
Holdings& Add(Holdings& holdings, const Holdings& change) {
    for (const auto& [id, count] : change) {
        holdings[id] += count;
    }
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

// The first map is taken by value, so the caller's own is not changed. {1:5, 2:3} against {1:5,
// 2:1} gives {2:2}: id 1 did not change and drops out. An id found only in before is counted down
// from zero.
Holdings Difference(Holdings after, const Holdings& before) {
    for (const auto& [id, count] : before) {
        after[id] -= count;
    }
    std::erase_if(after, [](const auto& entry) { return entry.second == 0; });
    return after;
}

} // namespace Orvane::Testing
