/*
 * Draws the item level upgrade screen and turns its clicks into requests. OnCreate gives the child
 * components their callbacks; from then on a click sends a request or changes the store, and the
 * changed state comes back through OnStateChanges, which refreshes the internal state and passes
 * it to the children. The candidate lists are rebuilt when their revision differs from that of the
 * player's items, and a revision of -1 is how the other methods force this. OnRender handles just
 * the texts and visibility of the screen itself, and OnFrame keeps the tutorial frame on the right
 * cell.
 */
#include "client/item_leveling/item_level_upgrade_screen.h"

#include "client/common/tabs.h"
#include "client/item_leveling/item_leveling_rules.h"
#include "client/item_leveling/level_up_candidates.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/client_info_tooltips.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/item_level_upgrade_requests.h"
#include "model/item_upgrades/item_level_upgrade_select_request.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene_object.h"
#include "rules/client_core/npc_registries.h"
#include "rules/exchange/config/npc_shop_registries.h"
#include "rules/exchange/level_upgrade.h"
#include "rules/inventory/item_comparer.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ItemLeveling {

using Configuration::ItemType;
using Rules::FuseBonusType;
using Rules::NotificationType;
using Rules::ScreenType;
using Rules::TargetItem;

void ItemLevelUpgradeRootUIComponent::OnCreate() {
    // Remembers the area set up for the whole list before OnFrame starts to replace it, so that
    // the frame can go back to it.
    if (itemsTutorialArea) {
        itemsListArea = itemsTutorialArea->InteractionArea();
    }
    {
        // The two delegates read currentState when they are called, so they follow the selection
        // without being set again.
        TypedPickerCurrentState& picker = sourceItems->InitState().Picker;
        picker.BlockDelegate = {this, &ItemLevelUpgradeRootUIComponent::IsBlocked};
        picker.BonusTypeDelegate = {this, &ItemLevelUpgradeRootUIComponent::BonusType};
        picker.OnClick = {this, &ItemLevelUpgradeRootUIComponent::OnSelect};
    }
    currencyContainer->InitState().OnClick = {this, &ItemLevelUpgradeRootUIComponent::OnCurrencyClick};
    tabsContainer->InitState().OnTabClick = {this, &ItemLevelUpgradeRootUIComponent::OnTabClick};
    ItemLevelUpgradeDetailsCurrentState& details = upgradeDetails->InitState();
    details.BonusTypeDelegate = {this, &ItemLevelUpgradeRootUIComponent::BonusType};
    details.OnSlotClick = {this, &ItemLevelUpgradeRootUIComponent::OnSlotClick};
    details.OnResultSlotClick = {this, &ItemLevelUpgradeRootUIComponent::OnResultSlotClick};
    // The clear, reset and upgrade buttons send requests and change nothing here; the answer
    // arrives as a change of state.
    details.OnClearClick = {this, [this](int index) {
                                Send<StaticGroup>(Model::ItemLevelUpgradeClearIgniteSlotRequest::WithValue(index));
                            }};
    details.OnSourceClearClick = {this, [this] { Send<StaticGroup>(Model::ItemLevelUpgradeResetRequest{}); }};
    details.OnUpgradeClick = {this, [this] { Send<StaticGroup>(Model::ItemLevelUpgradeUpgradeRequest{}); }};
    details.OnParameterClick = {this, &ItemLevelUpgradeRootUIComponent::OnParameterClick};
}

// The order matters: opening or closing comes first, then the shop, which decides the tab, then
// the candidates, which depend on the tab, and last the children, which show all of these.
void ItemLevelUpgradeRootUIComponent::OnStateChanges() {
    const Core::NpcShopId shopId = currentState.SelectedShopState->SelectedShopId;
    // The screen counts as open when it is the active one and a shop is chosen, so losing either
    // closes it.
    const bool active =
        currentState.ScreenState->ActiveScreen == ScreenType::NpcItemLevelUpgrade && shopId != Core::NpcShopId();
    if (active != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
        // Closing clears the flag alone. The shop and the lists stay, and opening the same shop
        // again can reuse them if nothing has marked them as out of date.
        if (!active) {
            UpdateInternalState()->IsActive = false;
            return;
        }
        // Taken once at opening: the details keep showing this class until the screen is opened
        // again. The reset below drops a selection left over from an earlier visit.
        UpdateInternalState()->ClassId = currentState.PlayerClassState->CurrentClassId;
        Send<StaticGroup>(Model::ItemLevelUpgradeResetRequest{});
        UpdateInternalState()->IsActive = true;
    } else if (!active) {
        return;
    }

    if (shopId != internalState.NpcShopId) {
        const Rules::NpcItemTypedRankUpgradeEntry& shop = npcItemTypedRankUpgradeRegistry->Get(shopId);
        const auto edit = UpdateInternalState();
        edit->NpcShopId = shopId;
        edit->Sections = UI::SharedList<ItemType>::Within(*npcItemTypedRankUpgradeRegistry, shop.Sections);
        edit->CostItems = UI::SharedList<Core::ItemId>::Within(*npcItemTypedRankUpgradeRegistry, shop.CostItems);
        // The first section is the opening tab: a shop with weapons and then armor opens on
        // weapons, and one without sections gets None.
        edit->SelectedItemType = shop.Sections.empty() ? ItemType::None : shop.Sections.front();
        edit->MaxIgniteSlots = shop.MaxIgniteSlots;
        // The player's items may be unchanged although the shop is new, so their revision alone
        // would not cause a rebuild.
        edit->SuitableItems.SetRevision(-1);
    }
    // With items at revision 12, a list at 12 is kept, while one at 11 or -1 is built anew. The
    // new list has to carry the current revision, or this would run on each change of state.
    if (internalState.SuitableItems.Revision() != static_cast<std::int64_t>(playerItems->Revision())) {
        const auto edit = UpdateInternalState();
        edit->SuitableItems =
            ItemLevelingUtils::GetLevelUpItems(*playerItems, *itemRegistry, *comparer, *itemLevelingRegistry,
                                               *itemDonationRegistry, internalState.SelectedItemType);
        // Has to follow the assignment above, since it groups the list that was just stored.
        edit->GroupedItems =
            ItemLevelingUtils::SortAndGroup(internalState.SuitableItems, *itemRegistry, *itemLevelingRegistry);
    }
    const Model::ItemLevelUpgradeState& selection = *currentState.ItemTypedRankUpgradeState;
    // The same calculation as the controller's, made here for display. The price stays in this
    // delta even when the upgrade is free, as it is the controller that clears it, in its own
    // copy.
    UpdateInternalState()->ItemLevelAndExperienceDelta = ItemLevelingUtils::CalculateItemLevelAndExperienceDelta(
        selection, *itemRegistry, *itemLevelingRegistry, *itemLevelPresetRegistry, *itemDonationRegistry,
        *itemLevelDonationPresetRegistry);

    {
        const auto edit = UpdateComponent(sourceItems);
        edit->Picker.SourceItemSlot = selection.TargetItemSlot;
        // The donors carry the revision of the upgrade state, which lets the picker tell a changed
        // selection from the same one.
        edit->Picker.SelectedItems.SetData(selection.IgniteItems, currentState.ItemTypedRankUpgradeState.Revision);
        edit->Picker.Previews = previews;
        edit->GroupedItems = internalState.GroupedItems;
    }
    UpdateComponent(tabsContainer, {.ItemTypes = internalState.Sections,
                                    .SelectedItemType = internalState.SelectedItemType,
                                    .ScreenState = currentState.ScreenState,
                                    .FractionVisualRegistry = fractionVisualRegistry});
    {
        const auto edit = UpdateComponent(currencyContainer);
        edit->Currency = currentState.CurrencyState;
        edit->Ids.SetData(std::vector<Core::ItemId>(internalState.CostItems.begin(), internalState.CostItems.end()),
                          currentState.ItemTypedRankUpgradeState.Revision);
        edit->ItemVisualRegistry = previews->Preview().ItemVisualRegistry;
    }
    // The details receive the selection, the delta and the registries together, so that the levels
    // and parameters they show belong to one and the same choice.
    const auto edit = UpdateComponent(upgradeDetails);
    edit->SelectedType = internalState.SelectedItemType;
    edit->MaxIgniteSlots = internalState.MaxIgniteSlots;
    edit->ItemLevelAndExperienceDelta = internalState.ItemLevelAndExperienceDelta;
    edit->ClassId = internalState.ClassId;
    edit->ItemTypedRankUpgradeState = currentState.ItemTypedRankUpgradeState;
    edit->PlayerState = currentState.PlayerState;
    edit->PlayerItems = Rules::EquatablePlayerItems(playerItems);
    edit->ItemLevelingRegistry = itemLevelingRegistry;
    edit->ItemLevelPresetRegistry = itemLevelPresetRegistry;
    edit->Previews = previews;
    edit->Changes = changes;
}

void ItemLevelUpgradeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // The content makes way while the amount of a stack is being chosen. Both togglers are set
    // before the return below, so that a closed screen is hidden as well.
    contentViewToggler->SetVisible(currentState.NotificationState->ActiveNotification !=
                                   NotificationType::ItemTypedLevelUpgradeSelection);
    if (!internalState.IsActive) {
        return;
    }
    const ItemType type = internalState.SelectedItemType;
    headerText->SetText(localizationProvider->GetLocalizedString(type == ItemType::Armor    ? armorHeaderId
                                                                 : type == ItemType::Weapon ? weaponHeaderId
                                                                                            : defaultHeaderId));
    // Judged by the list for the current tab, so one tab may show the message while another has
    // candidates.
    emptyMessageRoot->SetActive(internalState.SuitableItems.IsEmpty());
}

// Tells the picker which candidates can't be chosen now. Its rules follow those in the
// controller's selection, which checks again on the click; a change to one side should be made on
// the other too.
bool ItemLevelUpgradeRootUIComponent::IsBlocked(const TargetItem& candidate) const {
    const TargetItem& target = currentState.ItemTypedRankUpgradeState->TargetItemSlot;
    // Without a target the question is whether the item can be levelled at all; whether it is worn
    // or locked plays no part yet.
    if (target.Item.Id == Core::ItemId()) {
        return !itemLevelingRegistry->ContainsKey(candidate.Item.Id);
    }
    // Comes before the worn and locked test, because a worn target has to stay clickable: a click
    // on it is what clears the choice.
    if (candidate.IsSameReference(target)) {
        return false;
    }
    if (candidate.IsEquipped() || State::IsLocked(candidate.Item)) {
        return true;
    }
    // The same limit as in the controller: a donor worth 0 experience to this target is blocked,
    // one worth 1 is not.
    return Rules::ItemLevelUpgradeOperations::GetItemDonationExperience(
               candidate.Item, itemRegistry->Get(target.Item.Id), *itemRegistry, *itemDonationRegistry,
               *itemLevelDonationPresetRegistry) < 1;
}

FuseBonusType ItemLevelUpgradeRootUIComponent::BonusType(const State::Item& item) const {
    const TargetItem& target = currentState.ItemTypedRankUpgradeState->TargetItemSlot;
    if (target.Item.Id == Core::ItemId()) {
        return FuseBonusType::None;
    }
    const float multiplier = ItemLevelingUtils::GetDonationExperienceMultiplier(
        item, target.Item, *itemRegistry, *itemDonationRegistry, *itemLevelDonationPresetRegistry);
    // A multiplier of 1.5 is marked as a bonus, 0.5 as a loss, and exactly 1 gets no mark.
    return multiplier > 1 ? FuseBonusType::Positive : multiplier < 1 ? FuseBonusType::Negative : FuseBonusType::None;
}

void ItemLevelUpgradeRootUIComponent::OnSelect(const TargetItem& item) {
    Send<StaticGroup>(Model::ItemLevelUpgradeSelectRequest::WithValue(item));
}

void ItemLevelUpgradeRootUIComponent::OnTabClick(ItemType type) {
    // Clicking the open tab again must not cost the player the current selection.
    if (type == internalState.SelectedItemType) {
        return;
    }
    {
        const auto edit = UpdateInternalState();
        edit->SelectedItemType = type;
        // A new tab leaves the player's items at the same revision, so the list has to be marked
        // by hand or it would go on showing the old type.
        edit->SuitableItems.SetRevision(-1);
    }
    Send<StaticGroup>(Model::ItemLevelUpgradeResetRequest{});
}

void ItemLevelUpgradeRootUIComponent::OnSlotClick(const ItemLevelUpgradeIgniteSlotUIComponent& slot) {
    const auto& donors = currentState.ItemTypedRankUpgradeState->IgniteItems;
    // A negative index turns into a huge unsigned one, so the single bound check below rejects it
    // too. A slot beyond the chosen donors opens no tooltip.
    const auto index = static_cast<std::size_t>(slot.Index());
    if (index < donors.size() && donors[index].Item.Id != Core::ItemId()) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, slot.RectTransform(), donors[index].Item, {}, false);
    }
}

void ItemLevelUpgradeRootUIComponent::OnResultSlotClick(const ItemLevelUpgradeResultSlotUIComponent& slot) {
    // The result slot may have no item to show, so both a missing item and one with an empty id
    // are passed over.
    if (slot.TargetItem() && slot.TargetItem()->Id != Core::ItemId()) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, slot.RootRect(), *slot.TargetItem(), {}, true);
    }
}

void ItemLevelUpgradeRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // Names the currency with a count of 0, and is dispatched first so that the purchase window
    // opens with its currency already set.
    store->Dispatch(Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = {target.GetItem().Id, 0}});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopPurchaseCurrency});
}

void ItemLevelUpgradeRootUIComponent::OnParameterClick(const Ref<UI::ITooltipData>& data,
                                                       const Canvas::RectTransform& rect) {
    if (data) {
        Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(*store, data, rect);
    }
}

// Clears the shop as well as the screen, marks the list so that the next opening builds it anew,
// and drops the selection so that no target or donor waits there.
void ItemLevelUpgradeRootUIComponent::Back() {
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = {}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    UpdateInternalState()->SuitableItems.SetRevision(-1);
    Send<StaticGroup>(Model::ItemLevelUpgradeResetRequest{});
}

// The tutorial chooses its weapon among the candidates as the list holds them before they are grouped by tier; the
// frame goes round that weapon's cell, or round the whole list while the cell is not there.
void ItemLevelUpgradeRootUIComponent::OnFrame() {
    // Runs each frame, so it leaves at once unless the tutorial area is there and active; the
    // search through the cells below is made for the tutorial alone.
    if (!itemsTutorialArea || !itemsTutorialArea->IsActive()) {
        return;
    }
    // Starts from the whole list, which stands if there is no weapon to point at or no cell shows
    // it.
    Handle<Canvas::RectTransform> area = itemsListArea;
    if (const Rules::TargetItem* weapon = ItemLevelingUtils::WeaponToRaiseFirst(internalState.SuitableItems)) {
        for (const Handle<ItemTypedFuseSourceElementUIComponent>& cell :
             sourceItems->GetComponentsInChildren<ItemTypedFuseSourceElementUIComponent>()) {
            // Matched by reference rather than by id, since the player may own several weapons of
            // the same kind.
            if (cell->TargetItem().IsSameReference(*weapon)) {
                area = Canvas::RectTransform::Of(cell->Owner());
                break;
            }
        }
    }
    // Set when the area differs from the present one, so that a frame in which nothing moved to
    // another cell changes nothing.
    if (itemsTutorialArea->InteractionArea().Get() != area.Get()) {
        itemsTutorialArea->SetInteractionArea(area);
    }
}

} // namespace Orvane::Client::ItemLeveling
