/*
 * Chooses which glow a lootable object gets and keeps at most one running. SetVisible asks the
 * derived class for an asset and remembers it as the wanted glow; the effect itself is then
 * created asynchronously. A counter raised on each end tells a finished load whether it is still
 * wanted. For containers, the choice weighs the held items, the location tier and the unit type
 * against the registries, and the highest priority wins.
 */
#include "client/loot_effects/loot_vfx_providers.h"

#include "battle/render/objects/mine_objects.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "battle/render/vfx/config/loot_vfx_registries.h"
#include "battle/render/vfx/vfx_utility.h"
#include "configuration/core/item_registry.h"
#include "model/items/interactable_object_id_provider.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_state_provider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "state/locations/location_state.h"

namespace Orvane::Client::LootEffects {

using Battle::LocationTierLootCondition;
using Configuration::ItemType;

// The choice is made anew on each show, so a container that holds nothing worth a glow any more lets its glow go.
void InteractiveObjectVFXProviderBase::SetVisible(bool visible) {
    if (!visible) {
        vfxTemplate.reset();
        EndEffect();
        return;
    }
    vfxTemplate = GetVFXReference();
    if (!vfxTemplate) {
        EndEffect();
    } else if (!renderingDisabled) {
        StartEffect();
    }
}

void InteractiveObjectVFXProviderBase::OnDisabled() {
    EndEffect();
}

// Off the screen the glow ends; back on it, the same glow starts again without a new choice.
void InteractiveObjectVFXProviderBase::OnRenderingDisabled(const Battle::MineRenderingDisabled&) {
    if (renderingDisabled) {
        EndEffect();
    } else if (vfxTemplate) {
        StartEffect();
    }
}

void InteractiveObjectVFXProviderBase::EndEffect() {
    // Raised even when no effect is running, because one may still be loading and this is what
    // makes that load void.
    ++creations;
    if (Battle::VFXEffect* effect = vfxInstance.Get()) {
        effect->PlayEnd();
    }
    vfxInstance.Reset();
}

// A glow that runs already ends first, so that the object never holds two.
void InteractiveObjectVFXProviderBase::StartEffect() {
    EndEffect();
    // The count is read after EndEffect has raised it. If it goes from 4 to 5, this load carries
    // 5; a later hide makes it 6, and the load finds 5 out of date when it finishes.
    CreateEffectAsync(*vfxTemplate, creations);
}

// The reference is taken by value because the coroutine outlives the call, and vfxTemplate may be
// reset while it is suspended.
Task<> InteractiveObjectVFXProviderBase::CreateEffectAsync(AssetReference reference, int creation) {
    Transform& place = Owner().GetTransform();
    const Battle::VFXCreateParameters parameters{
        .Position = place.Position(),
        .VFXEffectParameters = {.Parent = Handle<Transform>(&place), .SourceType = Battle::VFXSourceType::SelfPlayer}};
    const Handle<Battle::VFXEffect> effect = co_await Battle::VFXUtility::CreateVFXAsync(reference, parameters);
    if (!effect) {
        co_return;
    }
    // Hidden, culled, shown anew or destroyed while the effect loaded: it is no longer wanted.
    if (creation != creations) {
        effect->PlayEnd();
        co_return;
    }
    vfxInstance = Battle::KeptVFXEffect(effect);
}

namespace LocationTierLootVFXRestrictionUtils {

bool IsItemSuitable(ItemType type) {
    return type == ItemType::Weapon || type == ItemType::Armor || type == ItemType::Backpack || type == ItemType::Belt;
}

// Returns -1 when no slot holds a suitable item. Empty slots, id 0, items unknown to the registry
// and other item types do not count: a weapon of tier 3, armor of tier 5 and an unsuitable item of
// tier 9 give 5.
int HighestItemTier(const State::SlotList& items, const Configuration::ItemRegistry& itemRegistry) {
    int highest = -1;
    for (const State::Slot& slot : items) {
        if (!slot || slot->Id.Value == 0) {
            continue;
        }
        const Configuration::ItemEntry* entry = itemRegistry.TryGet(slot->Id);
        if (entry && IsItemSuitable(entry->Type) && entry->Tier > highest) {
            highest = entry->Tier;
        }
    }
    return highest;
}

// Each condition names the case in which the effect is withheld.
bool Passes(LocationTierLootCondition condition, int locationTier, int highestItemTier) {
    // For location tier 3 and highest item tier 4, the Lower condition withholds the effect (3 >=
    // 4 is false), while Equals and Higher let it pass. With no suitable item the highest tier is
    // -1, so at location tier 3 Higher withholds and the other two pass.
    switch (condition) {
    case LocationTierLootCondition::LocationTierLowerThanItemTier:
        return locationTier >= highestItemTier;
    case LocationTierLootCondition::LocationTierEqualsToItemTier:
        return locationTier != highestItemTier;
    case LocationTierLootCondition::LocationTierHigherThanItemTier:
        return locationTier <= highestItemTier;
    }
    // A condition value outside the three cases restricts nothing.
    return true;
}

} // namespace LocationTierLootVFXRestrictionUtils

namespace {

bool HoldsOneOf(const State::SlotList& items, const std::vector<Core::ItemId>& rare) {
    for (const State::Slot& slot : items) {
        if (slot && slot->Id.Value != 0 && std::ranges::find(rare, slot->Id) != rare.end()) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each restriction is looked up under the effect's id, and a missing row means no restriction of
// that kind. An effect must pass all rows it has. Returns nullopt when none qualifies.
std::optional<AssetReference> ChooseLootVFX(const LootVFXRegistries& registries, const State::SlotList& items,
                                            int locationTier, std::optional<Core::UnitTypeId> unitType) {
    const int highestTier = LocationTierLootVFXRestrictionUtils::HighestItemTier(items, registries.Items);
    const Battle::LootVFXConfigEntry* chosen = nullptr;
    for (const auto& [id, effect] : registries.Effects) {
        const auto* rare = registries.RareItems.TryGet(id);
        if (rare && !HoldsOneOf(items, rare->RareItemIds)) {
            continue;
        }
        const auto* tier = registries.TierRestrictions.TryGet(id);
        if (tier && !LocationTierLootVFXRestrictionUtils::Passes(tier->Condition, locationTier, highestTier)) {
            continue;
        }
        const auto* unit = registries.UnitTypeRestrictions.TryGet(id);
        // An effect bound to a unit type is also skipped when the object has no unit type at all.
        if (unit && (!unitType || *unitType != unit->UnitTypeId)) {
            continue;
        }
        // Strictly greater, so among equal priorities the one met first in the registry's order
        // stays chosen.
        if (!chosen || effect.Priority > chosen->Priority) {
            chosen = &effect;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->VFXBlueprint;
}

// A container that the location has not rolled yet holds nothing worth a glow.
std::optional<AssetReference> LootObjectVFXProvider::GetVFXReference() {
    const State::ContainerState* container =
        locationStateProvider->State->Containers.Find(interactableObjectIdProvider->Value());
    if (!container) {
        return std::nullopt;
    }
    // The unit type provider is optional; an object without one can still get the effects that are
    // not bound to a unit type.
    const std::optional<Core::UnitTypeId> unitType =
        unitTypeIdProvider ? std::optional(unitTypeIdProvider->UnitTypeId()) : std::nullopt;
    return ChooseLootVFX({.Items = *itemRegistry,
                          .Effects = *lootVFXConfigRegistry,
                          .RareItems = *itemDropLootVFXConfigRegistry,
                          .TierRestrictions = *locationTierLootVFXRestrictionRegistry,
                          .UnitTypeRestrictions = *unitTypeLootVFXRestrictionRegistry},
                         container->Items, locationDataProvider->Tier, unitType);
}

std::optional<AssetReference> SimpleInteractiveObjectVFXProvider::GetVFXReference() {
    // Takes a fixed entry by its configured id and looks at no container; an id missing from the
    // registry means no glow.
    const Battle::LootVFXConfigEntry* entry = lootVFXConfigRegistry->TryGet(vfxConfig);
    if (!entry) {
        return std::nullopt;
    }
    return entry->VFXBlueprint;
}

} // namespace Orvane::Client::LootEffects
