/*
 * Collectors that list what a goods pack contains, one class for each kind of content. The base
 * template fixes the kind, the order, the registry and the affected state at compile time and does
 * the lookup; a subclass adds only Collect, which turns a found entry into elements. To add a
 * kind, derive from the template with its own registry and implement Collect. The collectors keep
 * no results between calls: everything goes into the caller's vector.
 */
#pragma once

#include "core/container/injected.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/goods_packs/goods_pack_element.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/equipment/equipments_state.h"
#include "state/global_map/global_map_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/customization_state.h"

namespace Orvane::Rules {

// Lists what one registry holds for a pack, in the configured order and merging nothing.
template <GoodsPackElementType Kind, int Rank, class Registry, class TargetState = void>
class GoodsPackElementsCollector : public IGoodsPackElementsCollector {
public:
    // Kinds may share a value, as Item and Currency share 0, so this alone does not settle the
    // order between them.
    int Order() const final { return Rank; }
    GoodsPackElementType TargetType() const final { return Kind; }

    // False means either that the registry has no entry for the pack or that the filter rules out
    // the kind; the caller can't tell which. True does not promise that anything was appended,
    // since a filter may have dropped each element in turn.
    bool TryCollectElements(Core::GoodsPackConfigId id, const GoodsPackFilterParameters& parameters,
                            std::vector<GoodsPackElement>& elements) const final {
        const Entry* entry = registry->TryGet(id);
        return entry && Collect(*entry, parameters, elements);
    }

    // Names the state type that the pack's content of this kind concerns, without consulting any
    // filter. When TargetState is void, the lookup is not compiled in, so id goes unused and the
    // result is always empty; if constexpr also keeps StateTypeOf from being instantiated with
    // void.
    std::optional<Type> TryGetTargetStateType([[maybe_unused]] Core::GoodsPackConfigId id) const final {
        if constexpr (!std::is_void_v<TargetState>) {
            if (registry->ContainsKey(id)) {
                return StateTypeOf<TargetState>();
            }
        }
        return std::nullopt;
    }

protected:
    using Entry = Registry::Entry;
    using Filter = GoodsPackFilterParameters;
    using Elements = std::vector<GoodsPackElement>;

    // False when the filter leaves out the whole kind.
    virtual bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const = 0;

private:
    // Private, so a subclass sees only the entry handed to Collect. A subclass with dependencies
    // of its own lists just those in its ORVANE_FIELDS.
    Need<Registry> registry;

    ORVANE_FIELDS(registry)
};

// The only collector that can keep part of its entry by item type, which is why it needs the item
// registry.
class GoodsPackItemElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::Item, 0, UnpackingInventoryItemsConfigRegistry,
                                        State::PlayerInventoryState> {
    // Private here and in the other collectors: calls arrive through the base's
    // TryCollectElements, which has already checked that the entry exists.
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;

    Need<Configuration::ItemRegistry> items;

    ORVANE_FIELDS(items)
};

// Needs no item registry, since its content is tested against the filter as one type.
class GoodsPackCurrencyElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::Currency, 0, UnpackingCurrencyConfigRegistry,
                                        State::CurrencyState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

// Shares PlayerClassState with the class opening and class premium collectors, so a pack holding
// several of these kinds reports the same state type more than once.
class GoodsPackExperienceElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::Experience, 1, UnpackingExperienceConfigRegistry,
                                        State::PlayerClassState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

class GoodsPackBattlePassExperienceElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::BattlePassExperience, 2,
                                        UnpackingBattlePassExperienceConfigRegistry, State::BattlePassState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

// Reports GlobalMapState, as the node tier collector does, though the two read different
// registries.
class GoodsPackLocationElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::Location, 3, UnpackingLocationsConfigRegistry,
                                        State::GlobalMapState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

// Has no target state, so TryGetTargetStateType returns nothing even for a pack that holds
// recipes.
class GoodsPackRecipeElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::Recipe, 3, UnpackingRecipesConfigRegistry> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;

    // Used together: recipes gives a recipe's results, items the type of a result, and only when
    // armor recipes are to be skipped.
    Need<Configuration::ItemRegistry> items;
    Need<RecipeRegistry> recipes;

    ORVANE_FIELDS(items, recipes)
};

class GoodsPackGlobalMapNodeTierElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::GlobalMapNodeTier, 4, UnpackingGlobalMapNodeTierRegistry,
                                        State::GlobalMapState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

// Like recipes, shop upgrades name no target state.
class GoodsPackNpcShopElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::NpcShop, 4, UnpackingNpcShopConfigRegistry> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

class GoodsPackEquipmentUpgradeElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::EquipmentUpgrade, 5,
                                        UnpackingEquipmentUpgradeConfigRegistry, State::EquipmentsState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

// The exception to the configured order: its elements depend on the player, with unopened classes
// first.
class GoodsPackClassOpenElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::ClassOpen, 6, UnpackingClassConfigRegistry,
                                        State::PlayerClassState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;

    // Read on each call and used only for sorting. Classes already open are still listed, so the
    // same pack can give a different order once the player opens a class.
    Need<State::PlayerClassState> classState;

    ORVANE_FIELDS(classState)
};

// Concerns the same state as class experience but is measured in minutes, and yields exactly one
// element for a configured pack.
class GoodsPackClassExperiencePremiumElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::ClassExperiencePremium, 7,
                                        UnpackingClassExperiencePremiumConfigRegistry, State::PlayerClassState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

class GoodsPackCustomizationElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::Customization, 8, UnpackingCustomizationConfigRegistry,
                                        State::CustomizationState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

// Carries the highest order value of the collectors declared here, 9.
class GoodsPackDiaryOpenElementsCollector final
    : public GoodsPackElementsCollector<GoodsPackElementType::DiaryOpen, 9, UnpackingDiaryCreateConfigRegistry,
                                        State::DiariesState> {
    bool Collect(const Entry& entry, const Filter& filter, Elements& elements) const override;
};

} // namespace Orvane::Rules
