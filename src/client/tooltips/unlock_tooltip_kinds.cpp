/*
 * Fills the tooltips of what a reward opens or raises: a location, a map node's tier, a recipe, a
 * piece of equipment, an NPC's shop and a class. Each kind passes its ids, registries and player
 * state to a nested preview when the state changes, and most write their texts when they render.
 * The faction and the tier go through shared helpers that also hide the parts a reward does not
 * have. The location and the map node share one location preview, and the shop and the class share
 * the way a name is shown.
 */
#include "client/tooltips/unlock_tooltip_kinds.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/recipe_preview.h"
#include "client/goods_packs/element_previews.h"
#include "client/npc_shops/price_button.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_parameters_utils.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/text/format.h"
#include "rules/battle/elemental_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/global_map/global_map_provider.h"
#include "rules/global_map/node_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_state.h"

namespace Orvane::Client::Tooltips {

// Sets visibility on every call, so a faction left from the data shown before is switched off when
// the next has none. The id 0 is never looked up, and an id without a visual entry is treated the
// same way. The bodies of the templates in this file are visible only here, so the kinds that use
// them belong here too.
template <class TData, class TCurrent>
void FractionTooltipKindRootUIComponent<TData, TCurrent>::ShowFraction(Core::FractionId fractionId) {
    // What belongs to no fraction, such as a potion's recipe, shows none.
    const Battle::FractionVisualEntry* fraction =
        fractionId.Value != 0 ? fractionVisualRegistry->TryGet(fractionId) : nullptr;
    // The label and the icon are each optional in a layout, so they are checked apart, and a kind
    // may have one without the other.
    if (fractionLabel) {
        fractionLabel->Owner().SetActive(fraction != nullptr);
        if (fraction) {
            fractionLabel->SetText(Localized(fraction->NameKeyId));
            fractionLabel->SetColor(fraction->Color);
        }
    }
    if (fractionIcon) {
        fractionIcon->Owner().SetActive(fraction != nullptr);
        if (fraction) {
            fractionIcon->SetColor(fraction->Color);
            fractionIcon->SetReference(fraction->IconReference);
        }
    }
}

// Tier 0 means that there is no tier: it hides the root and leaves the text alone. For example, 4
// shows the root and writes "IV". Only 0 is treated so, so a caller whose tier may be negative has
// to bring it to 0 first, as the recipe kind does.
template <class TData, class TCurrent>
void FractionTooltipKindRootUIComponent<TData, TCurrent>::ShowTier(int tier) {
    if (tierRoot) {
        tierRoot->SetActive(tier != 0);
    }
    if (tier != 0 && tierValue) {
        tierValue->SetText(Core::NumbersUtils::ToRoman(tier));
    }
}

// Returns the text by value, so callers can keep it or put it into a mask without depending on the
// provider's own string.
template <class TData, class TCurrent>
std::string FractionTooltipKindRootUIComponent<TData, TCurrent>::Localized(Core::UILocalizationId id) const {
    return localizationProvider->GetLocalizedString(id);
}

// The preview takes a list, so the single location goes as a list of one. The id's value goes with
// it and differs exactly when the list does. The diaries state is passed from this kind's own
// state, so the preview gets the snapshot that this update was made with.
template <class TData>
void MapTooltipKindRootUIComponent<TData>::UpdateLocationPreview(Core::LocationId locationId) {
    const auto edit = UI::UpdateComponent(locationPreview);
    edit->LocationIds.SetData({locationId}, locationId.Value);
    edit->DiariesState = this->currentState.DiariesState;
    edit->ReputationRestrictionsProvider = reputationRestrictionsProvider.Lock();
    edit->GlobalMapProvider = globalMapProvider.Lock();
    edit->GlobalMapNodeRegistry = globalMapNodeRegistry.Lock();
    edit->GlobalMapNodeVisualRegistry = globalMapNodeVisualRegistry.Lock();
    edit->FractionVisualRegistry = this->fractionVisualRegistry.Lock();
    edit->TierVisualRegistry = tierVisualRegistry.Lock();
    edit->LocationVisualRegistry = locationVisualRegistry.Lock();
}

void LocationInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const LocationTooltipData& data) {
    UpdateLocationPreview(data.LocationId);
}

// A location that no node of the map holds has neither a tier nor a faction to show.
void LocationInfoTooltipNotificationRootUIComponent::OnActiveRender(const LocationTooltipData& data) {
    const Rules::LocationVisualEntry& visual = locationVisualRegistry->Get(data.LocationId);
    headerText->SetText(Localized(visual.NameId));
    descriptionText->SetText(Localized(visual.DescriptionId));
    // An empty node is an expected result here, so each use below handles it; the name and the
    // description come from the location itself and are shown either way.
    const std::optional<Core::GlobalMapNodeId> node =
        globalMapProvider->TryGetGlobalMapNodeByLocationId(data.LocationId);
    // The tier is the node's, as the restrictions provider gives it; 0 stands for no node and
    // makes ShowTier hide the tier.
    ShowTier(node ? reputationRestrictionsProvider->GetNodeTier(*node) : 0);
    // ShowFraction is not called without a node, so the label and the icon have to be hidden here.
    // With a node it runs afterwards and has the last word, hiding them again if the node belongs
    // to no fraction.
    if (fractionLabel) {
        fractionLabel->Owner().SetActive(node.has_value());
    }
    if (fractionIcon) {
        fractionIcon->Owner().SetActive(node.has_value());
    }
    if (node) {
        ShowFraction(globalMapNodeRegistry->Get(*node).Fraction);
    }
}

// A node that the player has not reached yet stands at rank 0.
void GlobalMapNodeTierTooltipNotificationRootUIComponent::OnActiveStateChanges(const GlobalMapTierData& data) {
    // The rank stays 0 both when the map's state is not there and when the state holds no entry
    // for the node, so each lookup is tested before the next.
    std::uint16_t rank = 0;
    if (const State::GlobalMapState* map = currentState.GlobalMapState.State.Get()) {
        if (const State::NodeState* node = map->NodeStates.Find(data.GlobalMapNodeId)) {
            rank = node->Rank;
        }
    }
    // A node stands for different locations at different ranks, so the preview follows the
    // player's own rank: a stored rank of 3 asks for GetByRank(3), and a missing entry for
    // GetByRank(0). The tier in the data plays no part in this choice.
    UpdateLocationPreview(globalMapNodeRegistry->Get(data.GlobalMapNodeId).LocationByRank.GetByRank(rank));
}

// The name is the node's, not that of the location in the preview. The tier comes straight from
// the data, so Tier 2 gives "II". It is written without ShowTier, so this kind's layout must have
// tierValue, and a tier of 0 would not hide it.
void GlobalMapNodeTierTooltipNotificationRootUIComponent::OnActiveRender(const GlobalMapTierData& data) {
    headerText->SetText(Localized(globalMapNodeVisualRegistry->Get(data.GlobalMapNodeId).NameId));
    tierValue->SetText(Core::NumbersUtils::ToRoman(data.Tier));
    ShowFraction(globalMapNodeRegistry->Get(data.GlobalMapNodeId).Fraction);
}

// The preview gets the recipe's id and the registries, not the item that OnActiveRender finds, so
// the two read the recipe separately and must be given the same id.
void RecipeInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const RecipeTooltipData& data) {
    UpdateComponent(recipePreview, {.RecipeId = data.RecipeId,
                                    .RecipeRegistry = recipeRegistry.Lock(),
                                    .ItemRegistry = itemRegistry.Lock(),
                                    .ItemVisualRegistry = itemVisualRegistry.Lock(),
                                    .TierVisualRegistry = tierVisualRegistry.Lock(),
                                    .RecipeCustomVisualRegistry = recipeCustomVisualRegistry.Lock(),
                                    .ElementalRegistry = elementalRegistry.Lock(),
                                    .ElementalVisualRegistry = elementalVisualRegistry.Lock(),
                                    .ItemModifierElementalRegistry = itemModifierElementalRegistry.Lock()});
}

// The faction is always the result's, also under a custom look; a recipe that makes nothing has no first result and
// fails as a list does.
void RecipeInfoTooltipNotificationRootUIComponent::OnActiveRender(const RecipeTooltipData& data) {
    // Only the first result gives the name, the tier and the faction; further results do not
    // change these texts.
    const State::Item& result = At(recipeRegistry->Get(data.RecipeId).ResultItems, 0);
    const Configuration::ItemEntry& item = itemRegistry->Get(result.Id);
    // The look depends on the rank at which the recipe makes the item, so the result's own rank is
    // used and not 0.
    const Rules::ItemVisualParameters& visual = itemVisualRegistry->Get(result.Id).GetByRank(result.Rank);
    // Null for a recipe without a custom look. With one, its name and tier replace the item's
    // together, so the two never come from different sources.
    const Rules::RecipeCustomVisualEntry* custom = recipeCustomVisualRegistry->TryGet(data.RecipeId);
    const std::string name = Localized(custom ? custom->NameStringId : visual.NameStringId);
    // The header and the description are masks that both take the same name, so a custom name
    // shows in both.
    recipeNameText->SetText(FormatText(Localized(recipeHeader), name));
    recipeDescriptionText->SetText(FormatText(Localized(recipeDescription), name));
    const int tier = custom ? custom->Tier : item.Tier;
    // ShowTier hides the tier only for 0, so a tier of -1 becomes 0 here and does not reach the
    // Roman numeral.
    ShowTier(tier > 0 ? tier : 0);
    ShowFraction(item.Fraction);
}

// The piece is shown as it is first made: one of it, at rank 0, whatever tier the reward raises it to.
void EquipmentInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const EquipmentTooltipData& data) {
    // The data holds an equipment id while the item registries take an item id; the same number
    // serves as both, so only its type changes.
    const Core::ItemId id(data.EquipmentUpgradeConfig.EquipmentId.Value);
    UpdateComponent(equipmentPreview, {.Upgrade = data.EquipmentUpgradeConfig,
                                       .TierVisualRegistry = tierVisualRegistry.Lock(),
                                       .ItemVisualRegistry = itemVisualRegistry.Lock()});
    State::Item preview;
    preview.Id = id;
    preview.Count = 1;
    const ItemDetailedInfoRegistries& registries = *detailedInfoRegistries;
    const auto edit = UpdateComponent(parameters);
    // The item's id goes along with the list as its second value. This is enough to tell lists
    // apart by the piece, since the count and the rank are the same for every piece and the
    // upgrade's tier is not among the arguments.
    edit->Parameters.SetData(ItemParametersUtils::CollectParameters(
                                 preview, itemRegistry->Get(id), registries.itemInfoVisualRegistry->GetSingleton(),
                                 *registries.armorRegistry, *registries.presetSlotVisualRegistry,
                                 *registries.itemStatEnchantRegistry, *localizationProvider, false),
                             id.Value);
    edit->LocalizationProvider = localizationProvider.Lock();
}

// The texts are read at rank 0 to match the piece that the parameters describe. The tier shown is
// the one the reward raises it to, so a reward for tier 3 shows "III" beside the parameters of the
// piece as first made.
void EquipmentInfoTooltipNotificationRootUIComponent::OnActiveRender(const EquipmentTooltipData& data) {
    const Core::ItemId id(data.EquipmentUpgradeConfig.EquipmentId.Value);
    const Rules::ItemVisualParameters& visual = itemVisualRegistry->Get(id).GetByRank(0);
    itemName->SetText(Localized(visual.NameStringId));
    itemDescription->SetText(Localized(visual.DescriptionStringId));
    ShowFraction(itemRegistry->Get(id).Fraction);
    ShowTier(data.EquipmentUpgradeConfig.Tier);
}

// Shared by the shop and the class, which have a name but no faction to show.
template <class TData, class TCurrent>
void NamedTooltipKindRootUIComponent<TData, TCurrent>::ShowName(Core::UILocalizationId id) {
    nameText->SetText(localizationProvider->GetLocalizedString(id));
}

void NpcShopInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const NpcShopTooltipData& data) {
    const Rules::NpcShopVisualEntry& visual = npcShopVisualRegistry->Get(data.NpcShopId);
    // The entry is passed by its address, so it has to stay in place as long as the preview may
    // read it.
    UpdateComponent(
        npcShopPreview,
        {.TierVisualRegistry = tierVisualRegistry.Lock(), .NpcShopVisualEntry = &visual, .Tier = data.Tier});
    // The name is set from the entry already found for the preview, in the same step; the class
    // kind below sets its name when it renders.
    ShowName(visual.NameStringId);
}

// The level shown comes from the reward's data. The player's class state and player state are
// passed beside it as snapshots, so a change in either can reach the preview while the same reward
// is shown.
void ClassInfoTooltipNotificationRootUIComponent::OnActiveStateChanges(const ClassTooltipData& data) {
    UpdateComponent(classSmallPreview, {.ClassId = data.ClassId,
                                        .ClassLevel = data.ClassLevel,
                                        .PlayerClassState = currentState.PlayerClassState,
                                        .PlayerState = currentState.PlayerState,
                                        .ClassVisualRegistry = classVisualRegistry.Lock()});
}

// The name and the description come from the class's visual entry alone, so neither depends on the
// level or on the player.
void ClassInfoTooltipNotificationRootUIComponent::OnActiveRender(const ClassTooltipData& data) {
    const Battle::ClassVisualEntry& visual = classVisualRegistry->Get(data.ClassId);
    ShowName(visual.NameKeyId);
    descriptionText->SetText(localizationProvider->GetLocalizedString(visual.DescriptionKeyId));
}

} // namespace Orvane::Client::Tooltips

// One line for each kind that this file implements, outside the namespace and with its full name;
// the shared templates have none. A kind added to this file follows the same pattern.
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::LocationInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::GlobalMapNodeTierTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::RecipeInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::EquipmentInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::NpcShopInfoTooltipNotificationRootUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::Tooltips::ClassInfoTooltipNotificationRootUIComponent)
