/*
 * Runs the frame around a crafting station's screens: the tabs for crafting and upgrading, and the
 * upgrade page with its price, required reputation and tier track. The root component finds the
 * selected station in the state, hands it to the tabs and the page, and acts on the clicks, which
 * reach it through callbacks set in OnDefined. An upgrade first runs a timed craft through the
 * root's internal CraftState and then asks the upgrade service. PreviousScreen lets the crafting
 * tab, and the end of the last upgrade, return to the right screen.
 */
#include "client/crafting/stations/upgrade_screen.h"

#include <array>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/crafting/crafting_recipe.h"
#include "client/crafting/equipment_upgrade_service.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/tooltip_data.h"
#include "configuration/localization/localization_provider.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "platform/base/async/waits.h"
#include "platform/base/text/format.h"
#include "platform/base/types/scalars.h"
#include "platform/canvas/rect_transform.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/items/player_items_index.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/screens/screen_groups.h"

namespace Orvane::Client::Crafting {

using Rules::ScreenType;

namespace {

bool IsStationScreen(ScreenType screen) {
    return screen == ScreenType::EquipmentUpgrade || screen == ScreenType::EquipmentContainer ||
           screen == ScreenType::EquipmentCraft;
}

// The middle of one edge of a rectangle, in the world: 0 the bottom, 1 the left, 2 the top, 3 the right.
Vector3 EdgeMiddle(const Canvas::RectTransform& rect, int edge) {
    // Edge n joins corners n - 1 and n: the top, 2, is the middle of corners 1 and 2. Adding 3
    // before the remainder stands for subtracting 1, so the bottom, 0, takes corners 3 and 0
    // without a negative index.
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    return (corners[static_cast<std::size_t>((edge + 3) % 4)] + corners[static_cast<std::size_t>(edge)]) * 0.5f;
}

} // namespace

void EquipmentUpgradeTabsUIComponent::OnStateChanges() {
    const int id = currentState.InteractableObjectId;
    const auto hasNotifier = [&](Core::NotifierSectionId section) {
        return currentState.NotifiersProvider && currentState.NotifiersProvider->IsNotifierActive(section, id);
    };
    // The icon follows the screen that the tab returns to: the container's icon for
    // EquipmentContainer, the equipment's icon for all others.
    UpdateComponent(
        craft,
        {.IsSelected = !currentState.UpgradeTabActive,
         .IsCustomIcon = true,
         .HasNotifier = hasNotifier(craftSectionId),
         .CustomIcon = currentState.EquipmentScreen == ScreenType::EquipmentContainer ? containerIcon : equipmentIcon,
         .OnClick = {this, [this] { currentState.OnUpgradeSelectedChanged(false); }}});
    // The tab stays clickable at the top tier, where the icon changes and the root answers a click
    // with a popup.
    UpdateComponent(upgrade, {.IsSelected = currentState.UpgradeTabActive,
                              .IsCustomIcon = true,
                              .HasNotifier = hasNotifier(upgradeSectionId),
                              .CustomIcon = currentState.IsFullyUpgraded ? maxUpgradesIcon : upgradeIcon,
                              .OnClick = {this, [this] { currentState.OnUpgradeSelectedChanged(true); }}});
}

void EquipmentUpgradeDetailsUIComponent::OnStateChanges() {
    const Rules::ItemVisualEntry* visual =
        currentState.Context ? currentState.Context->ItemVisualRegistry->TryGet(currentState.EquipmentId) : nullptr;
    // Points into the registry's entry at rank 0; null when the context or the entry is absent,
    // and OnRender then leaves the icon and name as they were.
    UpdateInternalState()->ItemVisualParameters = visual ? &visual->GetByRank(0) : nullptr;
}

void EquipmentUpgradeDetailsUIComponent::OnRender() {
    if (const Rules::ItemVisualParameters* visual = internalState.ItemVisualParameters) {
        icon->SetReference(visual->Icon);
        nameText->SetText(currentState.Context->LocalizationProvider->GetLocalizedString(visual->NameStringId));
    }
    tierText->SetText(std::to_string(currentState.Tier));
    nextTierToggler->SetVisible(currentState.NextTierAvailable);
    nextTierText->SetText(std::to_string(currentState.Tier + 1));
}

void EquipmentUpgradeUIComponent::OnCreate() {
    if (infoButton) {
        infoButton->OnClick.Subscribe(this, [this] { currentState.OnInfoClick(); });
    }
    {
        // These lambdas look up the callback at the click, so the owner may set or replace it
        // after this component is created.
        const auto edit = UpdateComponent(recipeUIComponent);
        edit->OnCraftClick = {this, [this] { currentState.OnCraftClick(); }};
        edit->OnCurrencyCraftClick = {this, [this] { currentState.OnCurrencyCraftClick(); }};
        edit->OnItemClick = {this, [this](Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
                                 currentState.OnItemClick(item, rect);
                             }};
    }
    UpdateComponent(reputationLevelUIComponent)->OnClick = {
        this, [this](Core::FractionId fraction, const Handle<Canvas::RectTransform>& rect) {
            currentState.OnReputationLevelClick(fraction, rect);
        }};
    UpdateComponent(currencyItemContainerUIComponent)->OnClick = {
        this, [this](const UI::IInfoTooltipTarget& target) { currentState.OnCurrencyClick(target); }};
}

void EquipmentUpgradeUIComponent::OnStateChanges() {
    const State::EquipmentState* station =
        currentState.Equipments ? currentState.Equipments->Equipments.Find(currentState.ContainerId) : nullptr;
    // An inactive page skips the work and keeps its old content, which OnRender hides.
    if (!currentState.IsActive || !station || !currentState.Context) {
        return;
    }
    const EquipmentUpgradeContext& context = *currentState.Context;
    const Rules::EquipmentItemEntry& entry =
        context.EquipmentItemRegistry->Get(Rules::EquipmentItemRegistryUtils::GetEquipmentId(*station));
    const int tier = station->Tier;
    // The tier is also the index of its config: with four configs a station at tier 3 has next =
    // 4, which is past the end, and the method stops before the lookup.
    const std::size_t next = static_cast<std::size_t>(tier) + 1;
    if (next >= entry.TierConfigs.size()) {
        return;
    }
    const Rules::EquipmentTierConfig& nextTier = entry.TierConfigs[next];
    {
        const auto edit = UpdateInternalState();
        edit->Equipment = &entry;
        edit->NextTierConfig = &nextTier;
    }
    UpdateComponent(tiersContainerUIComponent, {.CurrentEquipment = &entry,
                                                .Tier = tier,
                                                .OnEquipmentTierClick = currentState.OnEquipmentTierClick,
                                                .DiariesState = currentState.DiariesState,
                                                .Context = currentState.Context});
    // One answer serves the whole page: it shows the next tier in the details, blocks the recipe
    // with a message and marks the reputation level.
    const bool isEnough = Rules::IsEnoughReputation(*currentState.DiariesState, entry.Fraction,
                                                    nextTier.RequiredReputation, *context.DiaryRegistry);
    UpdateComponent(upgradeDetailsUIComponent, {.EquipmentId = station->EquipmentId,
                                                .Tier = tier,
                                                .NextTierAvailable = isEnough,
                                                .Context = currentState.Context});
    std::string blocked;
    if (!isEnough) {
        const Battle::FractionVisualEntry* fraction = context.FractionVisualRegistry->TryGet(entry.Fraction);
        blocked = FormatText(context.LocalizationProvider->GetLocalizedString(requiredReputationFormatKey),
                             fraction ? context.LocalizationProvider->GetLocalizedString(fraction->NameKeyId)
                                      : std::string());
    }
    {
        // Sets single fields, so the click callbacks given in OnCreate stay in place; passing a
        // whole new state would drop them.
        const auto edit = UpdateComponent(recipeUIComponent);
        edit->BlockedMessage = std::move(blocked);
        edit->SelectedRecipe = nextTier.UpgradeRecipeId;
        edit->CraftState = currentState.CraftState;
        edit->PlayerItems = currentState.PlayerItems;
        edit->CurrencyPrice = nextTier.UpgradeCurrencyPrice;
        edit->FreeCraft = currentState.FreeCraft;
        edit->CurrencyState = currentState.CurrencyState;
        edit->RecipeRegistry = context.RecipeRegistry;
        edit->ItemVisualRegistry = context.ItemVisualRegistry;
        edit->TimeProvider = currentState.TimeProvider;
        edit->PlayerState = currentState.PlayerState;
    }
    const Core::ItemId currency = nextTier.UpgradeCurrencyPrice.Id;
    std::vector<Core::ItemId> ids;
    if (currency.Value != 0) {
        ids.push_back(currency);
    }
    // The list is replaced only when its content differs, so an unchanged price keeps the same
    // data. Emptiness is compared first, so currencyIds[0] is read only when both lists hold
    // something. Going from currency 5 to 5 changes nothing; from 5 to 7, or from 5 to none, sets
    // the list anew.
    if (currencyIds.IsEmpty() != ids.empty() || (!ids.empty() && currencyIds[0] != ids[0])) {
        currencyIds.SetData(ids);
    }
    {
        const auto edit = UpdateComponent(currencyItemContainerUIComponent);
        edit->Currency = currentState.CurrencyState;
        edit->Ids = currencyIds;
        edit->ItemVisualRegistry = context.ItemVisualRegistry;
    }
    // A tier that asks for no reputation leaves the old values here, as OnRender hides this part
    // by the same limit.
    if (nextTier.RequiredReputation >= 1) {
        const auto edit = UpdateComponent(reputationLevelUIComponent);
        edit->FractionId = entry.Fraction;
        edit->Level = nextTier.RequiredReputation;
        edit->IsEnoughReputation = isEnough;
        edit->FractionVisualRegistry = context.FractionVisualRegistry;
    }
}

void EquipmentUpgradeUIComponent::OnRender() {
    toggler->SetVisible(currentState.IsActive);
    reputationToggler->SetVisible(internalState.NextTierConfig && internalState.NextTierConfig->RequiredReputation > 0);
}

void EquipmentUpgradeRootUIComponent::OnCreate() {
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, [this] { Back(); });
    }
}

void EquipmentUpgradeRootUIComponent::OnDefined() {
    // One context for the whole screen: the parts below get the same Ref, so a registry needed
    // deeper down is added here and not to each state on the way.
    context = MakeRef<EquipmentUpgradeContext>();
    context->RecipeRegistry = recipeRegistry;
    context->ItemRegistry = itemRegistry;
    context->ItemVisualRegistry = itemVisualRegistry;
    context->FractionVisualRegistry = fractionVisualRegistry;
    context->SlotsConfigRegistry = containerSlotsConfigRegistry;
    context->DiaryRegistry = diaryRegistry;
    context->EquipmentItemRegistry = equipmentItemRegistry;
    context->LocalizationProvider = localizationProvider;
    context->Preview = itemPreviewRegistries->Preview();
    UpdateComponent(tabsUIComponent)->OnUpgradeSelectedChanged = {
        this, &EquipmentUpgradeRootUIComponent::OnUpgradeTabSelected};
    // Set here and not in OnStateChanges, whose edits touch other fields and leave these callbacks
    // as they are.
    const auto edit = UpdateComponent(upgradeUIComponent);
    edit->OnCraftClick = {this, &EquipmentUpgradeRootUIComponent::OnRecipeCraftClick};
    edit->OnCurrencyCraftClick = {this, &EquipmentUpgradeRootUIComponent::OnCurrencyCraftClick};
    edit->OnItemClick = {this, &EquipmentUpgradeRootUIComponent::OnItemClick};
    edit->OnEquipmentTierClick = {this, &EquipmentUpgradeRootUIComponent::OnEquipmentTierClick};
    // The information button has nothing to show.
    edit->OnInfoClick = {this, [] {}};
    edit->OnReputationLevelClick = {this, &EquipmentUpgradeRootUIComponent::OnReputationLevelClick};
    edit->OnCurrencyClick = {this, &EquipmentUpgradeRootUIComponent::OnCurrencyClick};
    edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
    edit->Context = context;
}

void EquipmentUpgradeRootUIComponent::OnStateChanges() {
    const ScreenType screen = currentState.ScreenState->ActiveScreen;
    if (screen != ScreenType::EquipmentUpgrade) {
        // The upgrade screen is left out, so this keeps the last screen that was not it: after
        // EquipmentContainer and then EquipmentUpgrade it still holds EquipmentContainer.
        UpdateInternalState()->PreviousScreen = screen;
    }
    const int id = ContainerId();
    // Null when the selected object is no station, which closes the frame even if the screen is
    // one of the three.
    const State::EquipmentState* station = currentState.EquipmentsState->Equipments.Find(id);
    const bool isActive = station && IsStationScreen(screen);
    // Acts on the change alone, so the back target is switched on once when the frame opens and
    // off once when it closes, not at every state change.
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    if (!isActive) {
        UpdateComponent(upgradeUIComponent)->IsActive = false;
        return;
    }
    // Starts as null because OnUpgradeTabSelected takes a null NextTierConfig to mean fully
    // upgraded.
    const Rules::EquipmentTierConfig* next = nullptr;
    const bool hasNext = upgradeService->TryGetNextTierConfig(id, next);
    {
        const auto edit = UpdateInternalState();
        edit->EquipmentConfig =
            equipmentItemRegistry->TryGet(Rules::EquipmentItemRegistryUtils::GetEquipmentId(*station));
        edit->NextTierConfig = next;
    }
    {
        const auto edit = UpdateComponent(upgradeUIComponent);
        edit->IsActive = screen == ScreenType::EquipmentUpgrade;
        edit->ContainerId = id;
        edit->Equipments = currentState.EquipmentsState;
        edit->PlayerItems = Rules::EquatablePlayerItems(playerItems);
        // The way by which the timed craft started in UpgradeDelayedAsync reaches the recipe view.
        edit->CraftState = internalState.CraftState;
        edit->FreeCraft = currentState.FreeCraftRecipesState;
        edit->DiariesState = currentState.DiariesState;
        edit->CurrencyState = currentState.CurrencyState;
        edit->PlayerState = currentState.PlayerState;
    }
    const auto edit = UpdateComponent(tabsUIComponent);
    edit->NotifiersState = currentState.ActiveNotifiersState;
    edit->ScreenState = currentState.ScreenState;
    edit->NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(notifiersProvider);
    edit->InteractableObjectId = id;
    edit->IsFullyUpgraded = !hasNext;
    edit->EquipmentScreen = internalState.PreviousScreen;
    edit->UpgradeTabActive = screen == ScreenType::EquipmentUpgrade;
}

void EquipmentUpgradeRootUIComponent::OnRender() {
    toggler->SetVisible(internalState.IsActive);
}

Handle<GroupComponent> EquipmentUpgradeRootUIComponent::ScreenGroup() {
    // The cast gives null when the group is of another type, and the popup then gets an empty
    // root.
    auto* screenGroup = dynamic_cast<UI::ScreenGroup*>(&Group());
    return screenGroup ? Handle<GroupComponent>(screenGroup) : Handle<GroupComponent>();
}

void EquipmentUpgradeRootUIComponent::ShowTextPopup(std::string text, const Vector3& position, int anchor) {
    store->Dispatch(Model::TextPopupChangedEvent{.Text = std::move(text),
                                                 .Position = position,
                                                 .Root = ScreenGroup(),
                                                 .Anchor = static_cast<Model::TextPopupAnchor>(anchor)});
}

void EquipmentUpgradeRootUIComponent::OnUpgradeTabSelected(bool selected) {
    if (!selected) {
        store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = internalState.PreviousScreen});
        return;
    }
    // No next tier means that there is no page to open: a popup above the tabs says so and the
    // screen stays.
    if (!internalState.NextTierConfig) {
        const Handle<Canvas::RectTransform>& rect = tabsUIComponent->Rect();
        const Vector3 top = rect ? EdgeMiddle(*rect, 2) : Vector3();
        ShowTextPopup(localizationProvider->GetLocalizedString(maxUpgradedId),
                      top + Vector3(0, maxUpgradeNotificationOffset, 0),
                      static_cast<int>(Model::TextPopupAnchor::Bottom));
        return;
    }
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::EquipmentUpgrade});
}

void EquipmentUpgradeRootUIComponent::OnRecipeCraftClick() {
    // NextTierConfig is used below without a test of its own, so this check has to stay first.
    if (!IsUpgradeAvailable()) {
        return;
    }
    // Items are checked for a single craft before the delay starts, so the player learns at once
    // that something is missing.
    if (Rules::FuseUtils::IsFreeOrEnoughItems(*playerItems, internalState.NextTierConfig->UpgradeRecipeId,
                                              *recipeRegistry, 1)) {
        UpgradeDelayedAsync(false);
        return;
    }
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Default,
                    .Message = localizationProvider->GetLocalizedString(notEnoughResourcesId)}});
}

void EquipmentUpgradeRootUIComponent::OnCurrencyCraftClick() {
    if (!IsUpgradeAvailable()) {
        return;
    }
    const Rules::EquipmentTierConfig& next = *internalState.NextTierConfig;
    // A currency id of 0 means that this tier has no price in currency, and the click does
    // nothing.
    if (next.UpgradeCurrencyPrice.Id.Value == 0) {
        return;
    }
    // A free recipe skips the currency check, so an empty purse does not stop it.
    if (!playerItems->IsFree(next.UpgradeRecipeId) &&
        !Rules::IsEnoughCurrency(*playerItems, next.UpgradeCurrencyPrice)) {
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), next.UpgradeCurrencyPrice,
                                                    std::string(EnumToString(currentState.ScreenState->ActiveScreen)));
        return;
    }
    UpgradeDelayedAsync(true);
}

Task<> EquipmentUpgradeRootUIComponent::UpgradeDelayedAsync(bool isPremium) {
    // Read before the waits, since the selection may change meanwhile; the upgrade and the events
    // after it stay with the station that was clicked.
    const int id = ContainerId();
    const DateTime now = timeProvider->Current();
    // The end lies as far ahead as the Delay below waits, so the craft shown and the request keep
    // the same time. With a delay of 2, a craft started at 10:00:00 ends at 10:00:02.
    UpdateInternalState()->CraftState = {
        .IsCrafting = true, .StartCraftTime = now, .EndCraftTime = now.AddSeconds(upgradeDelay)};
    // Runs the state pass by hand, so that the new CraftState goes down to the page before the
    // wait and not at the next change from outside.
    HandleStateChange();
    co_await Delay(upgradeDelay);
    bool isUpgraded = false;
    {
        UI::LoadingNotificationScope loading(store);
        try {
            isUpgraded = co_await (isPremium ? upgradeService->UpgradeEquipmentPremiumAsync(id)
                                             : upgradeService->UpgradeEquipmentAsync(id));
        } catch (...) {
            // The notification and the craft both have to end before the exception goes on, or the
            // page would keep showing a craft that has failed.
            loading.Dispose();
            UpdateInternalState()->CraftState.IsCrafting = false;
            throw;
        }
    }
    UpdateInternalState()->CraftState.IsCrafting = false;
    // Without an upgrade the craft ends and nothing else changes: screen and selection stay.
    if (!isUpgraded) {
        co_return;
    }
    // At the top tier the upgrade page has no next tier to show, so the screen goes back as if the
    // craft tab were clicked.
    if (upgradeService->IsFullyUpgraded(id)) {
        OnUpgradeTabSelected(false);
    }
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = id});
}

void EquipmentUpgradeRootUIComponent::OnEquipmentTierClick(int tier, const Handle<Canvas::RectTransform>& rect) {
    const State::EquipmentState* station = currentState.EquipmentsState->Equipments.Find(ContainerId());
    // The next tier gives no popup, as the page already shows it. For a station at tier 2, a click
    // on 3 does nothing, on 4 asks for the previous tier first, and on 1 or 2 says that it is
    // done.
    if (!station || !rect || tier == station->Tier + 1) {
        return;
    }
    const Core::UILocalizationId text = tier > station->Tier ? previousTierRequiredId : tierUpgradedId;
    // Placed to the right of the tier and anchored by its left side, so it grows away from the
    // track.
    ShowTextPopup(localizationProvider->GetLocalizedString(text),
                  EdgeMiddle(*rect, 3) + Vector3(tiersNotificationOffset, 0, 0),
                  static_cast<int>(Model::TextPopupAnchor::Left));
}

void EquipmentUpgradeRootUIComponent::OnReputationLevelClick(Core::FractionId fraction,
                                                             const Handle<Canvas::RectTransform>& rect) {
    if (fraction.Value == 0 || !rect) {
        return;
    }
    const Battle::FractionVisualEntry* visual = fractionVisualRegistry->TryGet(fraction);
    const std::string name = visual ? localizationProvider->GetLocalizedString(visual->NameKeyId) : std::string();
    // A faction without a diary has no favour to count.
    const int level = Rules::TryGetDiaryOfFraction(*diaryRegistry, fraction)
                          ? Rules::GetReputationLevel(*currentState.DiariesState, fraction, *diaryRegistry)
                          : 0;
    auto data = MakeRef<Tooltips::InfoTooltipData>(
        FormatText(localizationProvider->GetLocalizedString(fractionReputationFormatId), name, level), std::string(),
        visual ? visual->IconReference : AssetReference());
    // Below the badge, with the tooltip's top at the point; the offset is subtracted because y
    // grows upwards.
    const Vector3 bottom = EdgeMiddle(*rect, 0) - Vector3(0, fractionReputationTooltipOffset, 0);
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, data, MakeRef<UI::InfoTooltipTarget>(rect->LocalRect(), bottom, UI::InfoTooltipTargetAnchor::Top));
}

void EquipmentUpgradeRootUIComponent::OnItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
    if (rect) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, State::Item{.Id = item, .Count = 1}, {}, false);
    }
}

void EquipmentUpgradeRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, target.GetRectTransform(), target.GetItem(), {}, false);
}

void EquipmentUpgradeRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
    // The item tooltip is separate from the screen and has to be closed as well, or it could stay
    // behind.
    UI::IntoTooltipUtils::HideItemInfo(*store);
}

} // namespace Orvane::Client::Crafting
