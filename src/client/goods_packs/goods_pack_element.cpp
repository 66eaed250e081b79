/*
 * Draws the contents of a goods pack: a container turns a pack id into a list of elements, and a
 * view draws each of them. The container asks the provider for the elements, filters, reverses and
 * limits them, then hands every view its element with the shared context and snapshots. A view has
 * a separate part for each kind of element, and each update method shows or hides its own part by
 * the element's type. A click travels back the same way, from the view's button through
 * currentState.OnClick to the container, which reports the group first and the element second.
 */
#include "client/goods_packs/goods_pack_element.h"

#include <algorithm>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/recipe_preview.h"
#include "client/goods_packs/element_previews.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/loadout/customization_screen.h"
#include "client/loadout/customization_widgets.h"
#include "client/npc_shops/price_button.h"
#include "client/tooltips/tooltip_data.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/global_map/node_registry.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/items/capacity_registries.h"
#include "state/global_map/global_map_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GoodsPacks {

using Rules::GoodsPackElementType;

namespace {

// Widgets are optional in a view: an unset handle is skipped, so the update methods can call this
// without checking. The overload below does the same for plain scene objects.
void Show(const Handle<UI::ViewToggler>& toggler, bool isVisible) {
    if (toggler) {
        toggler->SetVisible(isVisible);
    }
}

void Show(const Handle<SceneObject>& object, bool isVisible) {
    if (object) {
        object->SetActive(isVisible);
    }
}

// Currency is carried in Element.Item just as an item is, so both use the same preview. The slots
// label is for Item alone.
bool ShowsItem(GoodsPackElementType type) {
    return type == GoodsPackElementType::Item || type == GoodsPackElementType::Currency;
}

} // namespace

void GoodsPackElementUIComponent::OnCreate() {
    if (button) {
        // Subscribed once, yet the lambda reads currentState at the time of the click, so a
        // callback that arrives with a later state is the one called. It passes the view itself,
        // from which the listener can take the rect and the tooltip data.
        button->OnClick.Subscribe(this, [this] { currentState.OnClick(*this); });
    }
}

void GoodsPackElementUIComponent::OnStateChanges() {
    // Every method below that draws data dereferences the context, so nothing is updated until it
    // is there.
    if (!currentState.Context) {
        return;
    }
    // Has to run before UpdateItem: it compares the element's item with internalState.ItemId,
    // which UpdateItem then overwrites. In the other order the two ids would be equal for every
    // item and the label would never be set.
    UpdateSlotsLabel();
    UpdateItem();
    UpdateExperience();
    UpdateBattlePassExperience();
    UpdateRecipe();
    UpdateLocation();
    UpdateNpcShop();
    UpdateEquipmentUpgrade();
    UpdateClass();
    // This kind has no data to draw, so switching its part on or off is all there is to do.
    Show(classExperiencePremiumViewToggler, Is(GoodsPackElementType::ClassExperiencePremium));
    UpdateCustomization();
    UpdateDiary();
    UpdateGlobalMapTier();
    UpdateFrame();
}

void GoodsPackElementUIComponent::UpdateSlotsLabel() {
    if (!Is(GoodsPackElementType::Item)) {
        Show(slotsLabelRoot, false);
        return;
    }
    const State::Item& item = currentState.Element.Item;
    if (item.Id == internalState.ItemId) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    std::optional<int> capacity;
    // The item id says nothing about its kind, so its raw value is tried as a backpack id and then
    // as a belt id. The first match wins. An item found in neither registry has no capacity, and
    // its label is hidden.
    if (const auto* backpack = context.BackpackRegistry->TryGet(Core::BackpackId(item.Id.Value))) {
        capacity = backpack->Capacity;
    } else if (const auto* belt = context.BeltRegistry->TryGet(Core::BeltId(item.Id.Value))) {
        capacity = belt->Capacity;
    }
    Show(slotsLabelRoot, capacity.has_value());
    if (capacity && slotsLabelValue) {
        // The mask is a localized string with a place for the number, so a backpack of capacity 20
        // passes 20 as its argument.
        slotsLabelValue->SetText(FormatText(context.LocalizationProvider->GetLocalizedString(slotMask), *capacity));
    }
}

void GoodsPackElementUIComponent::UpdateItem() {
    const bool isShown = ShowsItem(currentState.Element.Type);
    Show(itemViewToggler, isShown);
    if (!isShown) {
        return;
    }
    // Preview() returns a state by value with the registries already set, so the item is all that
    // has to be added, and changing this copy doesn't affect other views.
    ItemWidgets::ItemPreviewCurrentState preview = currentState.Context->ItemPreviews->Preview();
    preview.Item = currentState.Element.Item;
    if (itemPreview) {
        UpdateComponent(itemPreview, preview);
    }
    // Recorded for currency as well, and even when the view has no itemPreview widget.
    internalState.ItemId = currentState.Element.Item.Id;
}

void GoodsPackElementUIComponent::UpdateExperience() {
    const bool isShown = Is(GoodsPackElementType::Experience);
    Show(experienceViewToggler, isShown);
    if (isShown && experienceValueText) {
        // The amount is shortened with letters. The float holds whole numbers exactly up to
        // 16,777,216; larger ones may be rounded before they are formatted.
        experienceValueText->SetText(Core::NumbersUtils::ToFormatted(
            static_cast<float>(currentState.Element.Experience), Core::NumberFormatType::FloatLetterAbbreviation));
    }
}

void GoodsPackElementUIComponent::UpdateBattlePassExperience() {
    const bool isShown = Is(GoodsPackElementType::BattlePassExperience);
    Show(battlePassExperienceViewToggler, isShown);
    if (isShown && battlePassExperienceValueText) {
        // Unlike ordinary experience, this amount is written out in full, without abbreviation.
        battlePassExperienceValueText->SetText(std::to_string(currentState.Element.BattlePassExperience));
    }
}

void GoodsPackElementUIComponent::UpdateRecipe() {
    const bool isShown = Is(GoodsPackElementType::Recipe);
    Show(recipeViewToggler, isShown);
    if (!isShown) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    // Source of the elemental registries, which the context doesn't hold directly. The item and
    // tier registries are taken from the same copy, so the recipe's result is drawn from the same
    // data as a plain item.
    const ItemWidgets::ItemPreviewCurrentState previews = context.ItemPreviews->Preview();
    if (recipePreview) {
        // The recipe's result is a button of its own, over the element's: a tap on it is the element's tap.
        UpdateComponent(recipePreview, {.RecipeId = currentState.Element.RecipeId,
                                        .OnClick = {this,
                                                    [this](Core::RecipeId, const Handle<Canvas::RectTransform>&) {
                                                        currentState.OnClick(*this);
                                                    }},
                                        .RecipeRegistry = context.RecipeRegistry,
                                        .ItemRegistry = previews.ItemRegistry,
                                        .ItemVisualRegistry = previews.ItemVisualRegistry,
                                        .TierVisualRegistry = previews.TierVisualRegistry,
                                        .RecipeCustomVisualRegistry = context.RecipeCustomVisualRegistry,
                                        .ElementalRegistry = previews.ElementalRegistry,
                                        .ElementalVisualRegistry = previews.ElementalVisualRegistry,
                                        .ItemModifierElementalRegistry = previews.ItemModifierElementalRegistry});
    }
    internalState.RecipeId = currentState.Element.RecipeId;
}

void GoodsPackElementUIComponent::UpdateLocation() {
    const bool isShown = Is(GoodsPackElementType::Location);
    Show(locationViewToggler, isShown);
    if (!isShown) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    if (locationPreview) {
        const auto edit = UpdateComponent(locationPreview);
        // The preview accepts a list of locations but draws the first, so the single id of the
        // element is enough.
        UI::EquatableListUtils::SetData(edit->LocationIds, currentState.Element.LocationId);
        // The location preview's own update code doesn't read this snapshot. It is still a part of
        // that component's state, so new diaries make for a different state.
        edit->DiariesState = currentState.Snapshots.DiariesState;
        edit->ReputationRestrictionsProvider = context.ReputationRestrictionsProvider;
        edit->GlobalMapProvider = context.GlobalMapProvider;
        edit->GlobalMapNodeRegistry = context.GlobalMapNodeRegistry;
        edit->GlobalMapNodeVisualRegistry = context.GlobalMapNodeVisualRegistry;
        edit->FractionVisualRegistry = context.FractionVisualRegistry;
        edit->TierVisualRegistry = context.TierVisualRegistry;
        edit->LocationVisualRegistry = context.LocationVisualRegistry;
    }
    internalState.LocationId = currentState.Element.LocationId;
}

void GoodsPackElementUIComponent::UpdateNpcShop() {
    const bool isShown = Is(GoodsPackElementType::NpcShop);
    Show(npcShopViewToggler, isShown);
    if (!isShown || !npcShopPreview) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    // NpcShopVisualEntry is a pointer into the registry and not a copy. The entry has to stay in
    // place for as long as the preview may use it.
    UpdateComponent(npcShopPreview,
                    {.TierVisualRegistry = context.TierVisualRegistry,
                     .NpcShopVisualEntry = &context.NpcShopVisualRegistry->Get(currentState.Element.NpcShopId),
                     .Tier = currentState.Element.NpcShopTier});
}

void GoodsPackElementUIComponent::UpdateEquipmentUpgrade() {
    const bool isShown = Is(GoodsPackElementType::EquipmentUpgrade);
    Show(equipmentUpgradeViewToggler, isShown);
    if (!isShown || !equipmentUpgradeUpgradePreview) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    UpdateComponent(equipmentUpgradeUpgradePreview, {.Upgrade = currentState.Element.EquipmentUpgradeConfig,
                                                     .TierVisualRegistry = context.TierVisualRegistry,
                                                     .ItemVisualRegistry = context.ItemVisualRegistry});
}

void GoodsPackElementUIComponent::UpdateClass() {
    const bool isShown = Is(GoodsPackElementType::ClassOpen);
    Show(classViewToggler, isShown);
    if (!isShown || !classPreview) {
        return;
    }
    // Either snapshot may be empty: the class preview then treats the class as not opened, or
    // falls back to the male portrait.
    UpdateComponent(classPreview, {.ClassId = currentState.Element.OpenedClass,
                                   .ClassLevel = currentState.Element.OpenedClassLevel,
                                   .PlayerClassState = currentState.Snapshots.PlayerClassState,
                                   .PlayerState = currentState.Snapshots.PlayerState,
                                   .ClassVisualRegistry = currentState.Context->ClassVisualRegistry});
}

void GoodsPackElementUIComponent::UpdateCustomization() {
    const bool isShown = Is(GoodsPackElementType::Customization);
    Show(customizationViewToggler, isShown);
    if (!isShown || !customizationPreview) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    // The rarity provider comes out of the item preview state because the context has no member of
    // its own for it.
    UpdateComponent(customizationPreview, {.UnitCustomizationId = currentState.Element.CustomizationId,
                                           .RarityProvider = context.ItemPreviews->Preview().RarityProvider,
                                           .UnitCustomizationVisualRegistry = context.UnitCustomizationVisualRegistry});
}

void GoodsPackElementUIComponent::UpdateDiary() {
    const bool isShown = Is(GoodsPackElementType::DiaryOpen);
    Show(diaryViewToggler, isShown);
    if (!isShown || !diaryPreview) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    UpdateComponent(diaryPreview, {.DiaryId = currentState.Element.OpenedDiary,
                                   .DiariesProvider = context.DiariesProvider,
                                   .FractionVisualRegistry = context.FractionVisualRegistry});
}

void GoodsPackElementUIComponent::UpdateGlobalMapTier() {
    const bool isShown = Is(GoodsPackElementType::GlobalMapNodeTier);
    Show(globalMapTierPreviewToggler, isShown);
    if (!isShown || !globalMapTierPreview) {
        return;
    }
    const GoodsPackContext& context = *currentState.Context;
    const Core::GlobalMapNodeId nodeId = currentState.Element.GlobalMapNodeId;
    const Rules::GlobalMapNodeEntry& node = context.GlobalMapNodeRegistry->Get(nodeId);
    const Rules::GlobalMapNodeVisualEntry& nodeVisual = context.GlobalMapNodeVisualRegistry->Get(nodeId);
    const Battle::FractionVisualEntry& fraction = context.FractionVisualRegistry->Get(node.Fraction);
    // Home and Capital take the faction's colour; every other type takes the colour of the node's
    // tier. That tier comes from GetNodeTier and not from the element, so the background may
    // belong to a different tier than the one the element announces.
    const bool isFractionColored = nodeVisual.PreviewType == Rules::NodePreviewType::Home ||
                                   nodeVisual.PreviewType == Rules::NodePreviewType::Capital;
    const Color color =
        isFractionColored
            ? fraction.Color
            : context.TierVisualRegistry->GetColorByTier(context.ReputationRestrictionsProvider->GetNodeTier(nodeId));
    // Rank 0 stands when the root passed no map state, or when the map state has no entry for this
    // node. The preview can thus be drawn for a node the player has no progress on.
    std::uint16_t rank = 0;
    if (const State::GlobalMapState* map = currentState.Snapshots.GlobalMapState.State.Get()) {
        if (const State::NodeState* nodeState = map->NodeStates.Find(nodeId)) {
            rank = nodeState->Rank;
        }
    }
    // A node can look different at each rank, so the picture is that of the location at the
    // player's present rank. At rank 2 it is the location that GetByRank(2) returns.
    const Rules::LocationVisualEntry& location =
        context.LocationVisualRegistry->Get(node.LocationByRank.GetByRank(rank));
    // NextTier is the tier that the element gives. The preview works out the tier before it by
    // itself, so an element with tier 3 reads as from II to III.
    UpdateComponent(globalMapTierPreview, {.Type = nodeVisual.PreviewType,
                                           .Illustration = location.SmallIllustration,
                                           .Icon = location.TabIcon,
                                           .NextTier = currentState.Element.GlobalMapNodeTier,
                                           .BackgroundColor = color});
}

void GoodsPackElementUIComponent::UpdateFrame() {
    using enum GoodsPackElementType;
    const GoodsPackElementType type = currentState.Element.Type;
    // Written as a list of exceptions, so a new element type is framed unless it is added here.
    // The disabling flag of the view takes the frame away from every type.
    const bool isFramed = type != Recipe && type != Location && type != ClassExperiencePremium && type != DiaryOpen &&
                          type != GlobalMapNodeTier && !isBackgroundAndBorderDisabled;
    Show(background, isFramed);
    Show(border, isFramed);
}

// Lets a view name a rect other than its own. Without one the component's own rect is returned, so
// the result is never null.
const Canvas::RectTransform& GoodsPackElementUIComponent::GetRootRect() const {
    return rootRect ? *rootRect : GetRect();
}

Ref<UI::ITooltipData> GoodsPackElementUIComponent::TooltipData() const {
    using enum GoodsPackElementType;
    const Rules::GoodsPackElement& element = currentState.Element;
    // The switch has no default, which lets a compiler warn when an enumerator is not handled. A
    // value outside the enumerators falls through to the exception below, so the caller doesn't
    // get an empty tooltip.
    switch (element.Type) {
    case Item:
    case Currency:
        return MakeRef<UI::ItemInfoTooltipData>(element.Item, UI::ContainerSlotUIData{}, false);
    case Experience:
        return MakeRef<Tooltips::ExperienceTooltipData>(element.Experience);
    case Recipe:
        return MakeRef<Tooltips::RecipeTooltipData>(element.RecipeId);
    case Location:
        return MakeRef<Tooltips::LocationTooltipData>(element.LocationId);
    case NpcShop:
        return MakeRef<Tooltips::NpcShopTooltipData>(element.NpcShopId, element.NpcShopTier);
    case EquipmentUpgrade:
        return MakeRef<Tooltips::EquipmentTooltipData>(element.EquipmentUpgradeConfig);
    case ClassOpen:
        return MakeRef<Tooltips::ClassTooltipData>(element.OpenedClass, element.OpenedClassLevel);
    case ClassExperiencePremium:
        return MakeRef<Tooltips::ClassExperiencePremiumTooltipData>();
    case BattlePassExperience:
        return MakeRef<Tooltips::BattlePassExperienceTooltipData>(element.BattlePassExperience);
    case Customization:
        return MakeRef<Loadout::CustomizationTooltipData>(element.CustomizationId);
    case DiaryOpen:
        return MakeRef<Tooltips::OpenDiaryTooltipData>(element.OpenedDiary);
    case GlobalMapNodeTier:
        return MakeRef<Tooltips::GlobalMapTierData>(element.GlobalMapNodeId, element.GlobalMapNodeTier);
    }
    throw NotSupportedException("Unknown goods-pack element type {0}", static_cast<int>(element.Type));
}

} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::GoodsPacks {

void GoodsPacksContainerUIComponent::OnElementClick(const GoodsPackElementUIComponent& element) const {
    // The group's listener runs before the element's, so it can act on the container as a whole
    // before the tapped element is handled.
    currentState.OnGoodsPackGroupClick(*this);
    currentState.OnItemClick(element);
}

void GoodsPacksContainerUIComponent::OnStateChanges() {
    // The list is rebuilt on every change. Without a context it stays empty, so the code below
    // asks for zero views and doesn't leave old elements on screen.
    elements.clear();
    if (currentState.Context) {
        Rules::GoodsPackFilterParameters filter{.Mask = elementType,
                                                .IsFilterItemTypes = filterItemTypes,
                                                .ItemTypes = itemType,
                                                .IsSkipArmorRecipe = skipArmorRecipes};
        elements = currentState.Context->GoodsPackProvider->GetGoodsPackElements(currentState.Id, filter, typeOrder);
        // A second filter on top of the view's own mask: LeftOut comes with the state, so a screen
        // can drop kinds of elements case by case. It runs before the counting, so dropped
        // elements don't take up slots or add to the indicator's number.
        std::erase_if(elements, [this](const Rules::GoodsPackElement& element) {
            return Rules::HasFlag(currentState.LeftOut, element.Type);
        });
    }
    // Reversed before the limit is applied, so a limited container shows the end of the provider's
    // order. Of A, B, C, D with two slots and no indicator it shows D and C.
    if (reverseOrder) {
        std::ranges::reverse(elements);
    }
    const int count = CountOf(elements);
    int shown = count;
    bool isIndicatorWanted = false;
    // The indicator takes one of the slots. With 7 elements and 4 slots, 3 are drawn and the
    // indicator says 4, which again makes 7. Without the indicator, 4 are drawn and the others are
    // left out. Exactly 4 elements all fit, so nothing is cut.
    if (limitedSlotsCount && maxSlotsCount < count) {
        shown = useAdditionElementsElement ? maxSlotsCount - 1 : maxSlotsCount;
        isIndicatorWanted = useAdditionElementsElement;
    }
    // With maxSlotsCount at 0 and the indicator in use, the subtraction above gives -1, which is
    // no valid number of views.
    shown = std::max(shown, 0);
    // Tests count and not shown, so a root whose elements are all cut by the limit still stays
    // visible. With the flag off, the root's visibility is left alone.
    if (disableContentRootIfEmpty) {
        Show(contentRoot, count > 0);
    }
    // The loop below runs over views and uses the same index in elements, so it relies on this
    // call leaving no more than shown views in the list.
    GetOrCreateItemViews(shown);
    for (int index = 0; index < views.Count(); ++index) {
        // All views get the same callback, bound to this container. OnElementClick tells them
        // apart by the view it receives.
        UpdateComponent(views[index], {.Element = elements[index],
                                       .OnClick = {this, &GoodsPacksContainerUIComponent::OnElementClick},
                                       .Snapshots = currentState.Snapshots,
                                       .Context = currentState.Context});
    }
    if (additionalElementsIndicatorToggler) {
        additionalElementsIndicatorToggler->SetVisible(isIndicatorWanted);
        // The text is written just when the indicator is visible. Its mask goes to FormatText as
        // it is, whereas slotMask is first looked up in the localization.
        if (isIndicatorWanted && additionalElementsIndicatorValue) {
            additionalElementsIndicatorValue->SetText(
                FormatText(additionalElementsIndicatorMask, count - maxSlotsCount + 1));
        }
    }
}

} // namespace Orvane::Client::GoodsPacks

// These two lines stand outside the namespace, so they need the fully qualified names.
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPackElementUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Client::GoodsPacks::GoodsPacksContainerUIComponent)
