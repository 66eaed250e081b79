/*
 * Joins pockets, preset, storage, equipment and location containers behind one lookup by
 * ContainerReference. Single containers come straight from their provider, while GetAllItems
 * serves an index that is built on demand. A change in a subscribed state marks that index stale
 * and raises the revision, and the next GetAllItems rebuilds it. Location is set from outside and
 * takes part in lookups only, not in the index.
 */
#include "services/player_items/player_items.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Services {

using State::ContainerReference;
using State::ContainerType;

PlayerItems::PlayerItems(Store& store, Ref<Rules::EquipmentContainerUpdateContexts> equipment,
                         Ref<Rules::PlayerInventoryUpdateContexts> inventory,
                         Ref<Rules::PlayerStorageUpdateContexts> storage, Ref<State::CurrencyState> currency)
    : equipment(std::move(equipment)),
      inventory(std::move(inventory)),
      storage(std::move(storage)),
      freeCraftState(store.Get<Model::FreeCraftRecipesState>()),
      currency(std::move(currency)) {
    // Currency and free recipes are not in the index, but they are subscribed too, so that
    // Revision also moves when prices or free crafting may have changed.
    for (const Type stateType : {StateTypeOf<State::EquipmentsState>(), StateTypeOf<State::PlayerInventoryState>(),
                                 StateTypeOf<State::PlayerStorageState>(), StateTypeOf<State::CurrencyState>(),
                                 StateTypeOf<Model::FreeCraftRecipesState>()}) {
        store.Subscribe(stateType, {this, &PlayerItems::UpdateState});
    }
}

// Pockets and preset exist once, so their reference's Id is ignored. Storage takes the Id as it
// is, while equipment and location ids are narrowed to int.
Ref<State::IStoreContainerUpdateContext> PlayerItems::GetContainer(ContainerReference reference) {
    switch (reference.ContainerType) {
    case ContainerType::Pockets:
        return inventory->GetPocketsUpdateContext();
    case ContainerType::Preset:
        return inventory->GetPresetUpdateContext();
    case ContainerType::Storage:
        return storage->GetStorageUpdateContextById(reference.Id);
    default:
        return GetProvider(reference).GetContainerUpdateContext(static_cast<int>(reference.Id));
    }
}

// Picks the container by the same cases as GetContainer; a type added to one switch belongs in the
// other as well.
const State::SlotList& PlayerItems::GetItems(ContainerReference reference) {
    switch (reference.ContainerType) {
    case ContainerType::Pockets:
        return inventory->PocketItems();
    case ContainerType::Preset:
        return inventory->PresetItems();
    case ContainerType::Storage:
        return storage->GetItemsById(reference.Id);
    default:
        return GetProvider(reference).GetItems(static_cast<int>(reference.Id));
    }
}

void PlayerItems::CreateStorageElement(const State::ItemList& items, int labelId, const std::string& label,
                                       const std::string& iconGuid) {
    storage->CreateElement(items, labelId, label, iconGuid);
}

const Rules::ItemIndexMap& PlayerItems::GetAllItems() {
    // However many changes came since the last call, they cost one rebuild here. The result is a
    // reference into the index, so a later rebuild changes what the caller sees through it.
    if (isDirty) {
        RebuildIndex();
    }
    return index.Values();
}

std::uint32_t PlayerItems::GetCurrencyCount(Core::ItemId id) {
    return currency->Currency.GetOrDefault(id);
}

bool PlayerItems::IsFree(Rules::ScreenType screenType) {
    // A screen is free through the global flag or its own entry; a single recipe being free does
    // not free its screen.
    return freeCraftState->AllRecipesFree || Contains(freeCraftState->ScreenTypes, screenType);
}

bool PlayerItems::IsFree(Core::RecipeId recipeId) {
    return freeCraftState->AllRecipesFree || Contains(freeCraftState->Recipes, recipeId);
}

void PlayerItems::UpdateState(IMutableState&) {
    isDirty = true;
    ++revision;
}

// The order is also the one in which prices are paid.
void PlayerItems::RebuildIndex() {
    // Without this, containers that no longer exist would stay in the index after a rebuild.
    index.Clear();
    index.Add(ContainerType::Pockets, 0, inventory->PocketItems());
    equipment->GetContainers(
        [&](int id, const State::ContainerState& chest) { index.Add(ContainerType::Equipment, id, chest.Items); });
    storage->GetContainers(
        [&](std::int64_t id, const State::SlotList& kit) { index.Add(ContainerType::Storage, id, kit); });
    index.Add(ContainerType::Preset, 0, inventory->PresetItems());
    // Cleared last, so if a provider throws midway the index stays stale and the next call builds
    // it again.
    isDirty = false;
}

Rules::IContainerUpdateContexts& PlayerItems::GetProvider(ContainerReference reference) const {
    // A reference to all equipment names no single container, so it falls through to the
    // exception.
    if (reference.ContainerType == ContainerType::Equipment && !reference.IsAll()) {
        return *equipment;
    }
    // Location is null until somebody sets it; a location reference before that ends in the
    // exception below instead of a null dereference.
    if (reference.ContainerType == ContainerType::Location && Location) {
        return *Location;
    }
    throw ArgumentOutOfRangeException("ContainerType: {0} is not one of the player's containers", reference);
}

} // namespace Orvane::Services
