#pragma once

#include <optional>

#include "battle/render/vfx/vfx_effect.h"
#include "configuration/declarations.h"
#include "core/container/object_component.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "platform/base/async/task.h"
#include "platform/content/asset_reference.h"
#include "state/items/item.h"

namespace Orvane::Configuration {
enum class ItemType;
} // namespace Orvane::Configuration

namespace Orvane::Battle {
class IUnitTypeIdProvider;
class MineRenderingDisabled;
enum class LocationTierLootCondition : std::uint8_t;
struct ItemDropLootVFXConfigRegistry;
struct LocationTierLootVFXRestrictionRegistry;
struct LootVFXConfigRegistry;
struct UnitTypeLootVFXRestrictionRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::LootEffects {

// Shows or hides the glow of a loot object; the stage controllers of the object ask for it.
class IInteractiveObjectVFXProvider : public virtual Object {
public:
    virtual void SetVisible(bool visible) = 0;
};

// Holds at most one running glow at the object, chosen on each show, and lets it go while the object is culled.
class InteractiveObjectVFXProviderBase : public AutoDefineComponent, public IInteractiveObjectVFXProvider {
public:
    void SetVisible(bool visible) override;

protected:
    // The effect to show now; none when the object shows nothing.
    virtual std::optional<AssetReference> GetVFXReference() = 0;

    void OnDisabled() override;

private:
    void OnRenderingDisabled(const Battle::MineRenderingDisabled&);
    void StartEffect();
    void EndEffect();
    Task<> CreateEffectAsync(AssetReference reference, int creation);

    Optional<Battle::MineRenderingDisabled> renderingDisabled;
    std::optional<AssetReference> vfxTemplate;
    Battle::KeptVFXEffect vfxInstance;
    // Counts the starts and ends, so that a creation which completes after a newer start or an end lets its effect go.
    int creations = 0;

    ORVANE_FIELDS(renderingDisabled)
    ORVANE_HANDLERS((OnRenderingDisabled, OnDefined | OnUndefined))
};

// The choice among the configured loot glows by what a container holds.
namespace LocationTierLootVFXRestrictionUtils {

// Weapons, armour, backpacks and belts have the tiers that are compared with the location's.
bool IsItemSuitable(Configuration::ItemType type);
// -1 when the container holds no suitable item.
int HighestItemTier(const State::SlotList& items, const Configuration::ItemRegistry& itemRegistry);
// Whether an effect with this restriction may show.
bool Passes(Battle::LocationTierLootCondition condition, int locationTier, int highestItemTier);

} // namespace LocationTierLootVFXRestrictionUtils

struct LootVFXRegistries {
    const Configuration::ItemRegistry& Items;
    const Battle::LootVFXConfigRegistry& Effects;
    const Battle::ItemDropLootVFXConfigRegistry& RareItems;
    const Battle::LocationTierLootVFXRestrictionRegistry& TierRestrictions;
    const Battle::UnitTypeLootVFXRestrictionRegistry& UnitTypeRestrictions;
};

// The candidate of the highest priority, the first listed among equals; none when no effect suits. A unit type is
// given only for the remains of a unit.
std::optional<AssetReference> ChooseLootVFX(const LootVFXRegistries& registries, const State::SlotList& items,
                                            int locationTier, std::optional<Core::UnitTypeId> unitType);

// The glow of a box or of a unit's remains, by what its container holds.
class LootObjectVFXProvider final : public InteractiveObjectVFXProviderBase {
    std::optional<AssetReference> GetVFXReference() override;

    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Battle::LootVFXConfigRegistry> lootVFXConfigRegistry;
    Need<Battle::ItemDropLootVFXConfigRegistry> itemDropLootVFXConfigRegistry;
    Need<Battle::LocationTierLootVFXRestrictionRegistry> locationTierLootVFXRestrictionRegistry;
    Need<Battle::UnitTypeLootVFXRestrictionRegistry> unitTypeLootVFXRestrictionRegistry;
    Need<Model::LocationStateProvider> locationStateProvider;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<Model::IInteractableObjectIdProvider> interactableObjectIdProvider;
    Optional<Battle::IUnitTypeIdProvider> unitTypeIdProvider;

    ORVANE_FIELDS(itemRegistry, lootVFXConfigRegistry, itemDropLootVFXConfigRegistry,
                  locationTierLootVFXRestrictionRegistry, unitTypeLootVFXRestrictionRegistry, locationStateProvider,
                  locationDataProvider, interactableObjectIdProvider, unitTypeIdProvider)
};

// Always the one glow that the scene names.
class SimpleInteractiveObjectVFXProvider final : public InteractiveObjectVFXProviderBase {
    std::optional<AssetReference> GetVFXReference() override;

    Need<Battle::LootVFXConfigRegistry> lootVFXConfigRegistry;
    Core::LootVFXConfigId vfxConfig;

    ORVANE_FIELDS(lootVFXConfigRegistry, vfxConfig)
};

} // namespace Orvane::Client::LootEffects
