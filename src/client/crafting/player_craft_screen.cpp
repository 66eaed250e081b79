/*
 * Runs the player's crafting screen: it turns the selection in the store into state for tabs,
 * lists, panels and counters, and turns their clicks into store events and craft calls. OnDefined
 * builds the shared context and hands out callbacks; OnStateChanges then rebuilds the recipe
 * groups when needed and refreshes the panels, and OnRender picks the set or the item layout. The
 * selected fraction and recipe live in the store, so a click dispatches an event instead of
 * writing a field. A craft passes from AskStartCrafting, which validates, to CraftDelayedAsync,
 * which keeps CraftState set until the result is dealt with; meanwhile another selection, a second
 * craft and Back are refused.
 */
#include "client/crafting/player_craft_screen.h"

#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/crafting_recipe.h"
#include "client/crafting/player_craft_controller.h"
#include "client/crafting/player_craft_lists.h"
#include "client/crafting/player_craft_recipes_util.h"
#include "client/crafting/player_craft_results.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/notifiers/notifiers.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "client/tooltips/item_detailed_info.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/player_craft_events.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/text/format.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/diaries/diary_registry.h"
#include "rules/inventory/item_comparer.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Crafting {

using Rules::PlayerCraftType;
using Rules::ScreenType;

void PlayerCraftRootUIComponent::OnCreate() {
    // The button is optional. It goes through Back, so closing by it is refused during a craft.
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, [this] { Back(); });
    }
}

void PlayerCraftRootUIComponent::OnDefined() {
    // Must exist before OnStateChanges passes it on: the lists and the set panel all receive this
    // same Ref.
    context = MakeRef<PlayerCraftContext>();
    context->RecipeRegistry = recipeRegistry;
    context->PlayerCraftRecipeRegistry = playerCraftRecipeRegistry;
    context->RecipeCustomVisualRegistry = recipeCustomVisualRegistry;
    context->ItemVisualRegistry = itemVisualRegistry;
    context->ItemRegistry = itemRegistry;
    context->FractionVisualRegistry = fractionVisualRegistry;
    context->TierVisualRegistry = tierVisualRegistry;
    context->ElementalRegistry = elementalRegistry;
    context->ElementalVisualRegistry = elementalVisualRegistry;
    context->ItemModifierElementalRegistry = itemModifierElementalRegistry;
    context->ReputationRestrictionVisualRegistry = reputationRestrictionVisualRegistry;
    context->LocalizationProvider = localizationProvider;
    context->NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(notifiersProvider);
    context->ReputationRestrictionsProvider =
        Handle<Model::IReputationRestrictionsProvider>(reputationRestrictionsProvider);
    context->Preview = itemPreviewRegistries->Preview();
    {
        const auto edit = UpdateComponent(recipeWidget);
        // Both buttons lead to AskStartCrafting and differ only in the craft type, which decides
        // the validation, the forced equip and the craft call.
        edit->OnCraftClick = {this, [this] { AskStartCrafting(PlayerCraftType::Normal); }};
        edit->OnCurrencyCraftClick = {this, [this] { AskStartCrafting(PlayerCraftType::Currency); }};
        edit->OnItemClick = {this, &PlayerCraftRootUIComponent::OnItemClick};
    }
    {
        // A set is crafted for currency only, so it gets no callback for a normal craft.
        const auto edit = UpdateComponent(setCraft);
        edit->OnCurrencyCraftClick = {this, [this] { AskStartCrafting(PlayerCraftType::Currency); }};
        edit->OnItemClick = {this, &PlayerCraftRootUIComponent::OnSetItemClick};
    }
    UpdateComponent(itemDescription)->OnResultPreviewClick = {this, &PlayerCraftRootUIComponent::OnResultPreviewClick};
    UpdateComponent(currencyCounter)->OnClick = {this, &PlayerCraftRootUIComponent::OnCurrencyClick};
}

void PlayerCraftRootUIComponent::OnDisabled() {
    // Clears the widget's copy only. The screen's own CraftState is left to CraftDelayedAsync, so
    // a craft that is still running keeps its lock.
    UpdateComponent(recipeWidget)->CraftState = {};
}

void PlayerCraftRootUIComponent::UpdateAllTabsRecipes() {
    // The diaries' revision is the one trigger for a rebuild. While it stays the same, the groups
    // and the pointers into them stay as they are.
    if (currentState.DiariesState.Revision == internalState.DiariesStateRevision) {
        return;
    }
    // Makes a new object and lets go of the old one, so a pointer from GetSelectedTabRecipes taken
    // before this line must not be used after it.
    groups = std::make_shared<const PlayerCraftGroups>(
        BuildPlayerCraftGroups({.PlayerCraftRecipes = *playerCraftRecipeRegistry,
                                .Recipes = *recipeRegistry,
                                .Items = *itemRegistry,
                                .CustomVisuals = *recipeCustomVisualRegistry,
                                .Comparer = *itemComparer,
                                .TypeOrderGroups = typeOrderGroups,
                                .TabsOrder = tabsOrder}));
    // Taken from the new groups, so that the tabs and the recipes behind them change together.
    tabIds = UI::SharedList<Core::FractionId>(groups->OrderedFractions);
    // Stored last: if the build throws, the old revision remains and the next pass tries again.
    UpdateInternalState()->DiariesStateRevision = currentState.DiariesState.Revision;
}

const PlayerCraftFractionRecipes* PlayerCraftRootUIComponent::GetSelectedTabRecipes() const {
    // Null until the first call of UpdateAllTabsRecipes has built the groups.
    if (!groups) {
        return nullptr;
    }
    const Core::FractionId fraction = store->Get<Model::PlayerCraftState>()->SelectedFractionId;
    // The id 0 stands for the default tab, which is kept outside the map.
    if (fraction.Value == 0) {
        return &groups->DefaultTabRecipes;
    }
    // A fraction that is not in the map gives null, not an empty tab, and callers have to test for
    // it. The result points into groups and lasts only as long as they do.
    const auto found = groups->RecipesMap.find(fraction);
    return found == groups->RecipesMap.end() ? nullptr : &found->second;
}

// The live state: a selection that this screen dispatched in this pass is already in it.
Core::RecipeId PlayerCraftRootUIComponent::SelectedRecipe() const {
    return store->Get<Model::PlayerCraftState>()->SelectedRecipeId;
}

std::string PlayerCraftRootUIComponent::BlockMessageOf(Core::RecipeId recipe) const {
    // The same test as IsRecipeUnlocked, repeated here because the restriction itself is needed
    // for the text. An empty result means that the recipe is not blocked, and the panels read it
    // that way.
    const auto restriction = reputationRestrictionsProvider->TryGetRestriction(recipe);
    if (!restriction ||
        reputationRestrictionsProvider->IsEnoughReputation(restriction->RestrictionId, restriction->ReputationLevel)) {
        return {};
    }
    const Battle::ReputationRestrictionVisualEntry* visual =
        reputationRestrictionVisualRegistry->TryGet(restriction->RestrictionId);
    // A restriction without a visual entry still gives the formatted message, with an empty name
    // in it.
    return FormatText(localizationProvider->GetLocalizedString(notEnoughReputationFormatId),
                      visual ? localizationProvider->GetLocalizedString(visual->NameKeyId) : std::string());
}

void PlayerCraftRootUIComponent::ShowMessage(Core::UILocalizationId id) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default,
                                                  .Message = localizationProvider->GetLocalizedString(id)}});
}

bool PlayerCraftRootUIComponent::HasCurrencyPrice(Core::RecipeId recipe) const {
    const Rules::PlayerCraftRecipeEntry* entry = playerCraftRecipeRegistry->TryGet(recipe);
    // With a price of 50, holding 50 gives true and holding 30 gives false. A recipe without an
    // entry also gives true, so that AskStartCrafting shows a message for it and does not turn to
    // a purchase that has no price.
    return !entry || playerItems->GetCurrencyCount(entry->CurrencyPrice.Id) >= entry->CurrencyPrice.Count;
}

void PlayerCraftRootUIComponent::ShowCurrencyPurchase(Core::RecipeId recipe) {
    const Rules::PlayerCraftRecipeEntry* entry = playerCraftRecipeRegistry->TryGet(recipe);
    // Without a price there is nothing to buy, and no popup appears.
    if (entry && entry->CurrencyPrice.Id.Value != 0) {
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), entry->CurrencyPrice, "PlayerCraft");
    }
}

void PlayerCraftRootUIComponent::OnTabClick(Core::FractionId fraction) {
    const Model::CraftingBlockState& block = *store->Get<Model::CraftingBlockState>();
    // Tested before anything is dispatched, so a block leaves both the tab and the recipe as they
    // are and only shows its message.
    if (block.Recipe.Value != 0) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default, .Message = block.Message}});
        return;
    }
    // Has to come before the lookup: GetSelectedTabRecipes reads the fraction from the store and
    // would otherwise return the tab being left.
    store->Dispatch(Model::PlayerCraftFractionSelectionChangedEvent{.FractionId = fraction});
    const PlayerCraftFractionRecipes* tab = GetSelectedTabRecipes();
    if (!tab) {
        return;
    }
    const Core::RecipeId selected = SelectedRecipe();
    // Keeps the selected recipe if the new tab has it, and takes the tab's first one if not. With
    // recipe 7 selected, a tab holding 5 and 7 keeps 7, while a tab holding 5 and 6, in that
    // order, moves to 5.
    OnSelectRecipeClick(tab->HasRecipe(selected) ? selected : tab->GetFirstRecipeId());
}

void PlayerCraftRootUIComponent::OnSelectRecipeClick(Core::RecipeId recipe) {
    // The panels show the progress next to the selected recipe, so the selection stays put during
    // a craft. A tab click at that time still changes the fraction, but its recipe change ends
    // here.
    if (internalState.CraftState.IsCrafting) {
        return;
    }
    const Model::CraftingBlockState& block = *store->Get<Model::CraftingBlockState>();
    // Repeated from OnTabClick because the lists call this method directly.
    if (block.Recipe.Value != 0) {
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {.Position = Model::MessagePopupPosition::Default, .Message = block.Message}});
        return;
    }
    store->Dispatch(Model::PlayerCraftRecipeSelectionChangedEvent{.RecipeId = recipe});
}

void PlayerCraftRootUIComponent::OnStateChanges() {
    const bool isActive = currentState.ScreenState->ActiveScreen == ScreenType::PlayerCraft;
    // Acts on a change only, so the screen is set or cleared as a back target once for each
    // opening or closing.
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    // Runs in the first pass, even while the screen is closed. The groups come first because
    // OnTabClick finds its recipe through them, and the flag is set before that call so that a
    // pass caused by its dispatches would not initialise again.
    if (!internalState.IsInitialized) {
        UpdateAllTabsRecipes();
        UpdateInternalState()->IsInitialized = true;
        // The empty id opens the default tab and, through OnTabClick, makes sure that one of its
        // recipes is selected.
        OnTabClick({});
    }
    // A closed screen does no further work; its panels keep their last state until it opens again.
    if (!isActive) {
        return;
    }
    // The diaries may have changed while the screen was closed. This must stay above the lookup of
    // tab, since a rebuild replaces the object that tab points into.
    UpdateAllTabsRecipes();
    const Model::PlayerCraftState& selection = *store->Get<Model::PlayerCraftState>();
    // Compared before the next line stores the new value; the other way round it would never be
    // true, and the list would never be asked to scroll.
    const bool hasFractionChanged = selection.SelectedFractionId != internalState.SelectedFractionId;
    UpdateInternalState()->SelectedFractionId = selection.SelectedFractionId;
    const Core::RecipeId selected = selection.SelectedRecipeId;
    const PlayerCraftFractionRecipes* tab = GetSelectedTabRecipes();
    const Rules::EquatablePlayerItems items(playerItems);
    // Built once per pass and copied down through the levels of the list, so that all rows see the
    // same selection and items.
    const PlayerCraftListCommon common{.SelectedRecipeId = selected,
                                       .PlayerItems = items,
                                       .OnClick = {this, &PlayerCraftRootUIComponent::OnSelectRecipeClick},
                                       .FreeCraft = currentState.FreeCraftRecipesState,
                                       .NotifiersState = currentState.ActiveNotifiersState,
                                       .DiariesState = currentState.DiariesState,
                                       .Context = context};
    UpdateComponent(recipes, {.SelectedFractionId = selection.SelectedFractionId,
                              .SelectedTierRecipeGroupIndex = tab ? tab->FindGroupIndexWithRecipe(selected) : -1,
                              .ShouldScrollToSelectedItem = hasFractionChanged,
                              .SelectedTabRecipes = tab,
                              .FractionIds = tabIds,
                              .FractionToSuitableIds = groups ? groups->FractionToSuitableIds : nullptr,
                              .OnTabClick = {this, &PlayerCraftRootUIComponent::OnTabClick},
                              .ScreenState = currentState.ScreenState,
                              .Common = common});
    // An id of 0 and an id missing from the registry both give null, and the code below treats
    // either as no selection.
    const Rules::RecipeEntry* recipe = selected.Value != 0 ? recipeRegistry->TryGet(selected) : nullptr;
    const Rules::PlayerCraftRecipeEntry* playerRecipe =
        selected.Value != 0 ? playerCraftRecipeRegistry->TryGet(selected) : nullptr;
    // One text for both crafting panels, so that they agree on whether the recipe is blocked.
    const std::string blocked = recipe ? BlockMessageOf(selected) : std::string();
    {
        // This edit names only the fields that follow the state and leaves the callbacks from
        // OnDefined alone. The item description below is given a whole state, so its callback is
        // named there again.
        const auto edit = UpdateComponent(recipeWidget);
        edit->BlockedMessage = blocked;
        edit->SelectedRecipe = recipe ? selected : Core::RecipeId();
        edit->CraftState = internalState.CraftState;
        edit->PlayerItems = items;
        edit->CurrencyPrice = playerRecipe ? playerRecipe->CurrencyPrice : Configuration::CurrencyItem{};
        edit->FreeCraft = currentState.FreeCraftRecipesState;
        edit->CurrencyState = currentState.CurrencyState;
        edit->RecipeRegistry = recipeRegistry;
        edit->ItemVisualRegistry = itemVisualRegistry;
        edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        edit->PlayerState = currentState.PlayerState;
    }
    // Calling front() on an empty vector is undefined, so a recipe without results leaves both
    // descriptions untouched.
    if (recipe && !recipe->ResultItems.empty()) {
        // The battle parameters may be absent; a default attack speed is passed then.
        const Battle::AttackSpeedParameter attackSpeed = currentState.PlayerBattleParametersState
                                                             ? currentState.PlayerBattleParametersState->AttackSpeed()
                                                             : Battle::AttackSpeedParameter{};
        // Only the first result is described here, while the set description receives them all.
        // Both are filled whichever layout is visible, as that choice is made in OnRender.
        UpdateComponent(itemDescription,
                        {.Item = recipe->ResultItems.front(),
                         .PlayerAttackSpeedParameter = attackSpeed,
                         .OnResultPreviewClick = {this, &PlayerCraftRootUIComponent::OnResultPreviewClick},
                         .Registries = itemDetailedInfoRegistries,
                         .CategoryVisualRegistry = itemCategoryVisualRegistry,
                         .TierVisualRegistry = tierVisualRegistry});
        UpdateComponent(setDescription, {.RecipeId = selected,
                                         .Items = UI::SharedList<State::Item>(recipe->ResultItems),
                                         .PlayerAttackSpeedParameter = attackSpeed,
                                         .Registries = itemDetailedInfoRegistries,
                                         .CategoryVisualRegistry = itemCategoryVisualRegistry,
                                         .TierVisualRegistry = tierVisualRegistry,
                                         .RecipeCustomVisualRegistry = recipeCustomVisualRegistry});
    }
    {
        const auto edit = UpdateComponent(setCraft);
        edit->BlockedMessage = blocked;
        edit->SelectedRecipe = recipe ? selected : Core::RecipeId();
        edit->CraftState = internalState.CraftState;
        edit->PlayerItems = items;
        edit->FreeCraft = currentState.FreeCraftRecipesState;
        edit->CurrencyState = currentState.CurrencyState;
        edit->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
        edit->PlayerState = currentState.PlayerState;
        edit->Context = context;
    }
    // The counter appears only for a recipe that has a price and is unlocked; for a locked one the
    // list of currencies stays empty.
    const bool showsCurrency =
        recipe && playerRecipe && playerRecipe->CurrencyPrice.Id.Value != 0 &&
        PlayerCraftRecipesUtil::IsRecipeUnlocked(currentState.DiariesState, selected, *reputationRestrictionsProvider);
    std::vector<Core::ItemId> currencies;
    if (showsCurrency) {
        currencies.push_back(playerRecipe->CurrencyPrice.Id);
    }
    // SetData is called only for a real difference, so the shared list is left alone in passes
    // where the currency is the same.
    if (std::vector<Core::ItemId>(currencyIds.Elements().begin(), currencyIds.Elements().end()) != currencies) {
        currencyIds.SetData(currencies);
    }
    UpdateComponent(currencyCounter, {.Currency = currentState.CurrencyState,
                                      .Ids = currencyIds,
                                      .ItemVisualRegistry = itemVisualRegistry,
                                      .OnClick = {this, &PlayerCraftRootUIComponent::OnCurrencyClick}});
    std::vector<Core::FractionId> fractions;
    // A chosen fraction shows its own reputation alone, while the default tab shows those of all
    // ordered fractions: three fractions give three entries there and one entry on a tab of their
    // own.
    if (selection.SelectedFractionId.Value != 0) {
        fractions.push_back(selection.SelectedFractionId);
    } else if (groups) {
        fractions = groups->OrderedFractions;
    }
    // The same guard as for the currencies: an equal list is not set again.
    if (std::vector<Core::FractionId>(reputationFractions.Elements().begin(), reputationFractions.Elements().end()) !=
        fractions) {
        reputationFractions.SetData(fractions);
    }
    UpdateComponent(reputations, {.Fractions = reputationFractions,
                                  .DiariesState = currentState.DiariesState,
                                  .DiaryRegistry = diaryRegistry,
                                  .FractionVisualRegistry = fractionVisualRegistry});
}

void PlayerCraftRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    // A custom visual for the recipe is what makes it a set. The selection is read live, so the
    // layout matches the latest click.
    const bool isSet = recipeCustomVisualRegistry->TryGet(SelectedRecipe()) != nullptr;
    setLayout->SetVisible(isSet);
    itemLayout->SetVisible(!isSet);
}

void PlayerCraftRootUIComponent::AskStartCrafting(PlayerCraftType craftType) {
    // Stops a second click from starting another craft on top of the one that is running.
    if (internalState.CraftState.IsCrafting) {
        return;
    }
    const Core::RecipeId selected = SelectedRecipe();
    // Worked out once and given to both the validation and the craft, so that the two judge the
    // same case.
    const bool isForceEquip = PlayerCraftRecipesUtil::IsForceEquip(*playerCraftRecipeRegistry, selected, craftType);
    // Checks what can be known before the call. The craft can still come back refused, and
    // CraftDelayedAsync deals with that by its status.
    switch (playerCraftController->Validate(selected, craftType, isForceEquip)) {
    case CraftValidation::NotEnoughSpace:
        ShowMessage(notEnoughSpaceInInventoryId);
        return;
    case CraftValidation::NotEnoughRequiredItems:
        // A currency craft is refused for too little currency or for missing items; only the first is bought.
        if (craftType == PlayerCraftType::Currency && !HasCurrencyPrice(selected)) {
            ShowCurrencyPurchase(selected);
        } else {
            ShowMessage(notEnoughResourcesToCraftId);
        }
        return;
    case CraftValidation::Valid:
        StaticGroup::Instance()->Send(Model::PlayerItemStartCraftEvent::Instance());
        // The task is not awaited here; the click handler is done once the craft is under way.
        CraftDelayedAsync(craftType, isForceEquip);
        return;
    }
}

Task<> PlayerCraftRootUIComponent::CraftDelayedAsync(PlayerCraftType craftType, bool isForceEquip) {
    // Kept in a local, so that the craft and a later purchase popup concern the same recipe even
    // if the selection in the store changes during an await.
    const Core::RecipeId selected = SelectedRecipe();
    const DateTime now = timeProvider->Current();
    // Set before the first co_await, so the lock is in place by the time the craft call is
    // pending.
    UpdateInternalState()->CraftState = {
        .IsCrafting = true, .StartCraftTime = now, .EndCraftTime = now.AddSeconds(craftDelayDuration)};
    // The panels learn of a running craft through OnStateChanges, so a change of CraftState in
    // this method is followed by this call.
    HandleStateChange();
    // A second clock, in real time, measures how long the call takes; the DateTime above serves
    // the progress display.
    const double started = Clock::PreciseRealTime();
    Rules::CraftResult result;
    try {
        result = co_await playerCraftController->CraftAsync(selected, craftType, isForceEquip);
    } catch (...) {
        // Without this reset a failed call would leave the screen locked, as selecting, crafting
        // and Back all test the flag. The exception then goes on to the awaiting code.
        UpdateInternalState()->CraftState.IsCrafting = false;
        HandleStateChange();
        throw;
    }
    // What is left of the delay once the call has returned: with a delay of 3 seconds and a call
    // of 1.2 the rest is 1.8, and a call of 3.5 gives -0.5, for which there is no wait.
    const auto remaining = static_cast<float>(craftDelayDuration - (Clock::PreciseRealTime() - started));
    if (result.Status == Rules::ExchangeStatus::Success) {
        // The wait comes before the reward, so a fast answer does not cut the progress short.
        if (remaining > 0) {
            co_await DelayRealTime(remaining);
        }
        // The items go into the store first, so they are there when the notification becomes
        // active.
        store->Dispatch(Model::ItemReceivedChangedEvent{.Items = result.ResultItems});
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
    } else if (result.Status == Rules::ExchangeStatus::NoCurrency) {
        // The popup opens at once, and the crafting state lasts until the delay has run out.
        ShowCurrencyPurchase(selected);
        if (remaining > 0) {
            co_await DelayRealTime(remaining);
        }
    } else {
        // Any other status is reported without waiting for the rest of the delay.
        ShowMessage(notEnoughResourcesToCraftId);
    }
    // The success and both refusals end here, which releases the lock.
    UpdateInternalState()->CraftState.IsCrafting = false;
    HandleStateChange();
}

void PlayerCraftRootUIComponent::OnResultPreviewClick(const Handle<Canvas::RectTransform>& rect) {
    // Looked up at the time of the click, so the tooltip is for the recipe selected now. A missing
    // rectangle, an unknown recipe or one without results shows nothing.
    const Rules::RecipeEntry* recipe = recipeRegistry->TryGet(SelectedRecipe());
    if (rect && recipe && !recipe->ResultItems.empty()) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, recipe->ResultItems.front(), {}, true);
    }
}

void PlayerCraftRootUIComponent::OnItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
    if (rect) {
        // The click brings only an id, so a single plain item is made up for the tooltip.
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, State::Item{.Id = item, .Count = 1}, {}, false);
    }
}

void PlayerCraftRootUIComponent::OnSetItemClick(const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& preview) {
    if (preview) {
        // The item comes from the preview that was clicked, not from the recipe, so any item of
        // the set can be shown.
        UI::IntoTooltipUtils::ShowItemInfo(*store, preview->GetRectTransform(), preview->GetItem(), {}, true);
    }
}

void PlayerCraftRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // The target tells only which currency was clicked, so the amount is 0; ShowCurrencyPurchase
    // passes the recipe's price instead.
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), {target.GetItem().Id, 0}, "PlayerCraft");
}

void PlayerCraftRootUIComponent::Back() {
    // The screen stays open until the craft has ended, so its outcome is shown here.
    if (internalState.CraftState.IsCrafting) {
        return;
    }
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

} // namespace Orvane::Client::Crafting
