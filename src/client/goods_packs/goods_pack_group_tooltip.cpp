/*
 * Fills the tooltip that lists what a goods pack group holds. The notification root turns its
 * tooltip state into data and hands the pack id, the type mask and the player snapshots to the
 * container. The container asks the provider for the matching elements and gives each view one of
 * them. Each view passes its state on to a nested goods pack widget, then writes the name and
 * description itself when it renders. The context travels down the same path, and both the
 * container and the element views check it for null before using it.
 */
#include "client/goods_packs/goods_pack_group_tooltip.h"

#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"

namespace Orvane::Client::GoodsPacks {

using Rules::GoodsPackElementType;

// The nested widget takes this view's whole state unchanged, so the picture and the texts below
// describe the same element. A template without that widget still gets its texts from OnRender.
void GoodsPackGroupInfoElementUIComponent::OnStateChanges() {
    if (goodsPack) {
        UpdateComponent(goodsPack, currentState);
    }
}

std::string GoodsPackGroupInfoElementUIComponent::Localized(Core::UILocalizationId id) const {
    return currentState.Context->LocalizationProvider->GetLocalizedString(id);
}

// A custom visual for the recipe wins; otherwise the name is that of the first result item at its
// own rank. No mask is applied here, because OnRender puts the bare name into two different masks.
// Needs a non-null context, which OnRender checks first.
std::string GoodsPackGroupInfoElementUIComponent::RecipeName() const {
    const GoodsPackContext& context = *currentState.Context;
    const Core::RecipeId recipeId = currentState.Element.RecipeId;
    if (const Rules::RecipeCustomVisualEntry* custom = context.RecipeCustomVisualRegistry->TryGet(recipeId)) {
        return Localized(custom->NameStringId);
    }
    const State::Item& result = At(context.RecipeRegistry->Get(recipeId).ResultItems, 0);
    return Localized(context.ItemVisualRegistry->Get(result.Id).GetByRank(result.Rank).NameStringId);
}

// Collects both texts in locals and writes the labels only after the switch. A type that throws
// therefore leaves the labels with what they showed before.
void GoodsPackGroupInfoElementUIComponent::OnRender() {
    if (!currentState.Context) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    const Rules::GoodsPackElement& element = currentState.Element;
    std::string name;
    std::string description;
    // Shared by the item and equipment upgrade cases: one visual, chosen by id and rank, gives
    // both name and description.
    const auto item = [&](Core::ItemId id, std::uint16_t rank) {
        const Rules::ItemVisualParameters& visual = context.ItemVisualRegistry->Get(id).GetByRank(rank);
        name = Localized(visual.NameStringId);
        description = Localized(visual.DescriptionStringId);
    };
    switch (element.Type) {
    case GoodsPackElementType::Item:
        item(element.Item.Id, element.Item.Rank);
        break;
    case GoodsPackElementType::EquipmentUpgrade:
        // An upgrade is shown with the texts of its equipment at rank 0.
        item(Core::ItemId(element.EquipmentUpgradeConfig.EquipmentId.Value), 0);
        break;
    case GoodsPackElementType::Experience:
        name = Localized(experienceName);
        description = Localized(experienceDescription);
        break;
    case GoodsPackElementType::BattlePassExperience:
        name = Localized(battlePassExperienceName);
        description = Localized(battlePassExperienceDescription);
        break;
    // The recipe name is worked out once and goes into both masks. With masks "Recipe: {0}" and
    // "Teaches {0}", a recipe named "Sword" reads "Recipe: Sword" and "Teaches Sword".
    case GoodsPackElementType::Recipe: {
        const std::string recipe = RecipeName();
        name = FormatText(Localized(recipeNameMask), recipe);
        description = FormatText(Localized(recipeDescriptionMask), recipe);
        break;
    }
    case GoodsPackElementType::Location: {
        const Rules::LocationVisualEntry& location = context.LocationVisualRegistry->Get(element.LocationId);
        name = Localized(location.NameId);
        description = Localized(location.DescriptionId);
        break;
    }
    // Shops set a name only, so the description stays empty.
    case GoodsPackElementType::NpcShop:
        name = Localized(context.NpcShopVisualRegistry->Get(element.NpcShopId).NameStringId);
        break;
    case GoodsPackElementType::ClassOpen: {
        const Battle::ClassVisualEntry& visual = context.ClassVisualRegistry->Get(element.OpenedClass);
        name = Localized(visual.NameKeyId);
        description = Localized(visual.DescriptionKeyId);
        break;
    }
    case GoodsPackElementType::GlobalMapNodeTier:
        name = Localized(context.GlobalMapNodeVisualRegistry->Get(element.GlobalMapNodeId).NameId);
        description = Localized(globalMapUpgradeTierDescription);
        break;
    // Currency, ClassExperiencePremium, Customization and DiaryOpen also end here, although
    // GetName accepts them. The type mask of the tooltip has to keep these kinds out.
    default:
        throw ArgumentOutOfRangeException("Type: {0}", static_cast<int>(element.Type));
    }
    // Each label is optional in the template. An empty text is written too, so that a view reused
    // for another element doesn't keep the old description.
    if (nameText) {
        nameText->SetText(name);
    }
    if (descriptionText) {
        descriptionText->SetText(description);
    }
}

// Rebuilds the element list from the provider on every state change, keeping only the types in the
// mask. Without a context the list stays empty and no views are asked for.
void GoodsPackGroupInfoElementsContainerUIComponent::OnStateChanges() {
    elements.clear();
    if (currentState.Context) {
        elements = currentState.Context->GoodsPackProvider->GetGoodsPackElements(currentState.Id,
                                                                                 {.Mask = currentState.ElementTypes});
    }
    GetOrCreateItemViews(CountOf(elements));
    // Views and elements are paired by index, so there must be no more views than elements after
    // the call above.
    for (int index = 0; index < views.Count(); ++index) {
        UpdateComponent(
            views[index],
            {.Element = elements[index], .Snapshots = currentState.Snapshots, .Context = currentState.Context});
    }
}

// The tooltip data decides whether the tooltip is shown: no state, or a state that yields no data,
// makes it inactive. The result is kept in the internal state, where OnRender picks it up.
void GoodsPackGroupInfoTooltipNotificationRootUIComponent::OnStateChanges() {
    const auto edit = UpdateInternalState();
    edit->TooltipData = currentState.InfoTooltipState
                            ? UI::InfoTooltipNotificationUtils::GetTooltipData<Tooltips::GoodsPackGroupTooltipData>(
                                  *currentState.InfoTooltipState)
                            : nullptr;
    edit->IsActive = static_cast<bool>(edit->TooltipData);
    // An inactive tooltip leaves the container as it was, since there is no data to read an id or
    // a mask from.
    if (!edit->IsActive || !container) {
        return;
    }
    // The id and mask come from the tooltip data, the snapshots from this component's own state.
    // The context is the component's own member rather than part of its state.
    UpdateComponent(container, {.Id = edit->TooltipData->Id,
                                .ElementTypes = edit->TooltipData->ElementTypes,
                                .Snapshots = {.PlayerClassState = currentState.PlayerClassState,
                                              .DiariesState = currentState.DiariesState,
                                              .GlobalMapState = currentState.GlobalMapState,
                                              .PlayerState = currentState.PlayerState},
                                .Context = context});
}

// Visibility is applied here, from the flag that OnStateChanges stored, and also when that method
// returned early, so an inactive tooltip gets hidden.
void GoodsPackGroupInfoTooltipNotificationRootUIComponent::OnRender() {
    if (root) {
        root->SetActive(internalState.IsActive);
    }
}

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPackGroupInfoElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPackGroupInfoElementsContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPackGroupInfoTooltipNotificationRootUIComponent)
