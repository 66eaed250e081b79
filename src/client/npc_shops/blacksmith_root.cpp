/*
 * Runs the blacksmith's screen, where a weapon of the player is exchanged for a version with the
 * shop's elemental. OnStateChanges is the centre: it decides visibility, rebuilds the weapon lists
 * when their sources changed, picks the selected recipe and pushes data into the child components
 * through UpdateChildren, while OnRender writes the plain labels. Clicks on tabs, rows and the
 * sort button change fields of the component and then call OnStateChanges by hand, as those fields
 * are not part of the store's state. The apply button starts ExchangeItemAsync, which forges the
 * item and reports the outcome through store events.
 */
#include "client/npc_shops/blacksmith_root.h"

#include <fmt/format.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/common/tabs.h"
#include "client/common/utilities.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/npc_shops/price_button.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/items/item_received_state.h"
#include "model/quests/quest_events.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/base/collections/sort.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/items/item_modifier_utils.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::NpcShops {

using Rules::BlacksmithRecipeItem;
using Rules::ScreenType;

// Callbacks are set once here through InitState, and UpdateChildren never sets them again. Each
// child is optional, so a layout may leave any of them out.
void BlacksmithRootUIComponent::OnCreate() {
    if (tabsContainer) {
        tabsContainer->InitState().OnTabClick = {this, &BlacksmithRootUIComponent::OnTabClick};
    }
    if (tabContentContainer) {
        tabContentContainer->InitState().OnItemClick = {this, &BlacksmithRootUIComponent::OnItemClick};
    }
    if (applyButton) {
        applyButton->InitState().OnClick = {this, &BlacksmithRootUIComponent::OnApplyButtonClick};
    }
    if (recipeDetailsComponent) {
        recipeDetailsComponent->InitState().OnRequirementItemClick = {
            this, &BlacksmithRootUIComponent::OnRequirementItemClick};
    }
    if (currencyComponent) {
        currencyComponent->InitState().OnClick = {this, &BlacksmithRootUIComponent::OnCurrencyClick};
    }
    if (exchangeInfoComponent) {
        exchangeInfoComponent->InitState().OnItemClick = {this, &BlacksmithRootUIComponent::OnItemInfoClick};
    }
    if (sortButton) {
        sortButton->OnClick.Subscribe(this, [this] { OnSortButtonClick(); });
    }
}

void BlacksmithRootUIComponent::OnStateChanges() {
    const Core::NpcShopId shop = currentState.OpenShopState->SelectedShopId;
    // A shop id of 0 means that none is chosen; the active screen alone is not enough, because the
    // lookups below need a real shop.
    const bool visible = currentState.ScreenState->ActiveScreen == ScreenType::Blacksmith && shop.Value != 0;
    const bool visibilityChanged = visible != internalState.IsVisible;
    // Runs on opening and on closing alike, so each visit starts at the first row of the tab of no
    // fraction.
    if (visibilityChanged) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, visible, *store);
        selectedItemIndex = 0;
        selectedFractionId = {};
    }
    internalState.IsVisible = visible;
    if (!visible) {
        return;
    }
    // Keeps a pointer into the registry rather than a copy, so the entry must stay in place. It is
    // set only while the screen is visible, which is why the click handlers test IsVisible first.
    internalState.BlacksmithConfig = &npcShopBlacksmithRegistry->Get(shop);
    // Exchange stores the new revision and returns the old one: with 7 stored and 8 current, the
    // old value is 7, the field becomes 8 and the lists are rebuilt. Both exchanges run before the
    // test, so neither revision is left behind when the other one already asks for a rebuild.
    const std::uint64_t oldItemsRevision = std::exchange(playerItemsRevision, playerItems->Revision());
    const std::uint64_t oldReputationRevision =
        std::exchange(reputationStateRevision, currentState.DiariesState.Revision);
    if (visibilityChanged || oldItemsRevision != playerItemsRevision ||
        oldReputationRevision != reputationStateRevision) {
        RebuildTabsRecipes();
    }
    internalState.ShopName = localizationProvider->GetLocalizedString(npcShopVisualRegistry->Get(shop).NameStringId);
    const int tier = Rules::NpcShopTierUtils::GetNpcShopTier(shop, *currentState.TutorialState, *restrictionsProvider,
                                                             *tutorialRestrictionProvider);
    internalState.ShopTier = Core::NumbersUtils::ToRoman(tier);
    // The format comes from localization at run time, so fmt cannot check it while compiling; a
    // translation with a placeholder that has no argument makes fmt throw.
    internalState.Advice = fmt::format(fmt::runtime(localizationProvider->GetLocalizedString(adviceMessageFormatId)),
                                       internalState.ShopTier);
    const Core::UILocalizationId elementalName =
        itemPreviewRegistries->Preview()
            .ElementalVisualRegistry->Get(internalState.BlacksmithConfig->ElementalId)
            .NameId;
    internalState.InfoHeader = fmt::format(fmt::runtime(localizationProvider->GetLocalizedString(infoHeaderFormatId)),
                                           localizationProvider->GetLocalizedString(elementalName));
    const auto found = tabsRecipes.find(selectedFractionId);
    // A copy, because the rows are moved out of it below while tabsRecipes must keep its own list
    // for the next call.
    std::vector<BlacksmithRecipeItem> tab =
        found != tabsRecipes.end() ? found->second : std::vector<BlacksmithRecipeItem>();
    // The list can shrink under the selection while weapons leave the player's containers.
    internalState.SelectedRecipe.reset();
    // With three rows, an index of 3 selects nothing; the recipe stays empty and the button is
    // switched off in UpdateChildren.
    if (selectedItemIndex >= 0 && selectedItemIndex < static_cast<int>(tab.size())) {
        internalState.SelectedRecipe = tab[selectedItemIndex];
    }
    // Has to follow the selection above, since tab is empty of use once it has been moved from.
    internalState.SelectedTabRecipes = BlacksmithRows(std::move(tab));
    UpdateChildren(shop);
}

// Every weapon under the tab of no fraction, and each again under its fraction's tab where it has one.
void BlacksmithRootUIComponent::RebuildTabsRecipes() {
    std::vector<BlacksmithRecipeItem> all = Rules::NpcBlacksmithUtil::FetchSuitableItemsFromSources(
        *playerItems, *internalState.BlacksmithConfig, *itemRegistry,
        *itemPreviewRegistries->Preview().ItemModifierElementalRegistry);
    if (strongestFirst) {
        // Tier decides and rarity only breaks ties, so tier 5 with rarity 1 comes before tier 4
        // with rarity 3. The sort is stable, so equal weapons keep the order in which they were
        // fetched.
        StableSortByDescending(all, [&](const BlacksmithRecipeItem& row) {
            return std::pair(itemRegistry->Get(row.SourceItem.Id).Tier, row.SourceItem.Rarity);
        });
    }
    tabsRecipes.clear();
    // Tabs are made before any weapon is placed, so a fraction without weapons still has an empty
    // list. Fraction 0 is left out here because its list is the full one, added at the end.
    for (const Core::FractionId fraction : fractionTabs) {
        if (fraction.Value != 0) {
            tabsRecipes.try_emplace(fraction);
        }
    }
    for (const BlacksmithRecipeItem& weapon : all) {
        if (weapon.FractionId.Value == 0) {
            continue;
        }
        // Find is used instead of the index operator so that a fraction outside fractionTabs does
        // not gain a tab; its weapons still appear in the full list.
        if (const auto tab = tabsRecipes.find(weapon.FractionId); tab != tabsRecipes.end()) {
            tab->second.push_back(weapon);
        }
    }
    // A fresh map is built each time and put in place at the end, so a child that still holds the
    // previous one never sees it half filled.
    auto suitable = std::make_shared<std::unordered_map<Core::FractionId, OrderedSet<std::int64_t>>>();
    const auto addIds = [&](Core::FractionId fraction, const std::vector<BlacksmithRecipeItem>& weapons) {
        OrderedSet<std::int64_t>& ids = (*suitable)[fraction];
        for (const BlacksmithRecipeItem& weapon : weapons) {
            // Two weapons of the player can lead to the same result item, whose id is wanted once.
            if (!ids.Contains(weapon.ResultItem.Id.Value)) {
                ids.Add(weapon.ResultItem.Id.Value);
            }
        }
    };
    for (const auto& [fraction, weapons] : tabsRecipes) {
        addIds(fraction, weapons);
    }
    // Must come before the move on the next line, which leaves all without its weapons.
    addIds({}, all);
    tabsRecipes[Core::FractionId()] = std::move(all);
    fractionToSuitableIds = std::move(suitable);
    // The shared list is made again only when the count differs, so the tabs otherwise receive the
    // same list on every update.
    if (fractionTabIds.Count() != static_cast<int>(fractionTabs.size())) {
        fractionTabIds = UI::SharedList<Core::FractionId>(fractionTabs);
    }
}

// Hands each child that exists its share of the state. The apply button must stay last, because
// its branch returns early when no recipe is selected and would skip whatever came after it.
void BlacksmithRootUIComponent::UpdateChildren(Core::NpcShopId shop) {
    const BlacksmithInternalState& state = internalState;
    const std::optional<BlacksmithRecipeItem>& recipe = state.SelectedRecipe;
    const ItemWidgets::ItemPreviewCurrentState preview = itemPreviewRegistries->Preview();
    // This is the fraction of the shop, whose reputation counts here; the selected tab has its
    // own, selectedFractionId.
    const Core::FractionId fraction = npcShopRegistry->Get(shop).FractionId;
    // TryGet can find nothing, so the pointer handed to the rows may be null.
    const Battle::FractionVisualEntry* fractionVisual = preview.FractionVisualRegistry->TryGet(fraction);
    if (tabsContainer) {
        const auto edit = UI::UpdateComponent(tabsContainer);
        edit->FractionIds = fractionTabIds;
        edit->SelectedFractionId = selectedFractionId;
        edit->FractionToSuitableIds = fractionToSuitableIds;
        edit->ScreenState = currentState.ScreenState;
        edit->NotifiersState = currentState.NotifiersState;
        edit->NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(notifiersProvider);
        edit->FractionVisualRegistry = preview.FractionVisualRegistry;
    }
    if (tabContentContainer) {
        const auto edit = UI::UpdateComponent(tabContentContainer);
        edit->Items = state.SelectedTabRecipes;
        edit->SelectedItemIndex = selectedItemIndex;
        edit->ShopFractionId = fraction;
        edit->ShopFractionVisual = fractionVisual;
        edit->DiariesState = currentState.DiariesState;
        edit->DiaryRegistry = diaryRegistry;
        edit->Preview = preview;
    }
    if (currencyComponent) {
        // The list is refilled only when the shop's currency really differs from the one it holds.
        if (currencyIds.Count() != 1 || currencyIds[0] != state.BlacksmithConfig->MainCurrencyId) {
            currencyIds.SetData({state.BlacksmithConfig->MainCurrencyId});
        }
        const auto edit = UI::UpdateComponent(currencyComponent);
        edit->Currency = currentState.CurrencyState;
        edit->Ids = currencyIds;
        edit->ItemVisualRegistry = preview.ItemVisualRegistry;
    }
    if (reputationComponent) {
        const auto edit = UI::UpdateComponent(reputationComponent);
        edit->FractionId = fraction;
        edit->Level = Rules::DiariesStateAvailabilityUtils::GetReputationLevel(*currentState.DiariesState, fraction,
                                                                               *diaryRegistry);
        edit->FractionVisualRegistry = preview.FractionVisualRegistry;
    }
    const Rules::ItemModifierElementalRegistry& elementals = *preview.ItemModifierElementalRegistry;
    // True when the weapon already has the elemental that forging would give it, which makes the
    // exchange pointless; false as well when no recipe is selected.
    const bool matched = recipe && Rules::ItemModifierUtils::GetElementalId(recipe->SourceItem, elementals) ==
                                       Rules::ItemModifierUtils::GetElementalId(recipe->ResultItem, elementals);
    const int level = recipe ? recipe->RecipeConfig.RequiredReputation : 0;
    const bool enoughReputation = Rules::DiariesStateAvailabilityUtils::IsEnoughReputation(
        *currentState.DiariesState, fraction, level, *diaryRegistry);
    if (exchangeInfoComponent) {
        const auto edit = UI::UpdateComponent(exchangeInfoComponent);
        edit->SourceItem = recipe ? std::optional(recipe->SourceItem) : std::nullopt;
        // For a matching weapon only the source is shown, with no result beside it.
        edit->ResultItem = recipe && !matched ? std::optional(recipe->ResultItem) : std::nullopt;
        edit->Preview = preview;
    }
    if (recipeDetailsComponent) {
        const auto edit = UI::UpdateComponent(recipeDetailsComponent);
        edit->RequirementItems = recipe
                                     ? UI::SharedList<Configuration::ItemPrice>(recipe->RecipeConfig.RequirementItems)
                                     : UI::SharedList<Configuration::ItemPrice>();
        // The order sets the priority: a matching elemental is reported even when reputation is
        // lacking too. With no recipe and enough reputation, the mode is the requirement list,
        // which is then empty.
        edit->ContentMode = matched             ? BlacksmithDetailsMode::ElementalMatchesMessage
                            : !enoughReputation ? BlacksmithDetailsMode::NotEnoughReputationMessage
                                                : BlacksmithDetailsMode::RequirementItems;
        edit->PlayerItems = Rules::EquatablePlayerItems(playerItems.Lock());
        edit->RequiredFractionId = fraction;
        edit->Preview = preview;
    }
    if (applyButton) {
        const auto edit = UI::UpdateComponent(applyButton);
        edit->ItemVisualRegistry = preview.ItemVisualRegistry;
        if (!recipe) {
            edit->CurrencyItem.reset();
            edit->IsActive = false;
            return;
        }
        const bool free = playerItems->IsFree(ScreenType::Blacksmith);
        const Configuration::CurrencyItem cost = GetCost();
        edit->CurrencyItem = cost;
        edit->IsEnoughCurrency = free || Rules::IsEnoughCurrency(*playerItems, cost);
        // A free exchange waives reputation and items, but never the elemental check. Missing
        // currency does not switch the button off; it is passed on separately, so that a click can
        // still lead to the currency notice.
        edit->IsActive = free ? !matched
                              : enoughReputation && !matched &&
                                    Rules::IsEnoughItems(*playerItems, recipe->RecipeConfig.RequirementItems, 1);
    }
}

void BlacksmithRootUIComponent::OnRender() {
    if (viewToggler) {
        // Runs before the visibility test, since hiding the view is the one thing left to do on a
        // closed screen.
        viewToggler->SetVisible(internalState.IsVisible);
    }
    if (!internalState.IsVisible) {
        return;
    }
    if (headerLabel) {
        headerLabel->SetText(internalState.ShopName);
    }
    if (shopTierText) {
        shopTierText->SetText(internalState.ShopTier);
    }
    if (adviceLabel) {
        adviceLabel->SetText(internalState.Advice);
    }
    if (emptyTabAdvice) {
        emptyTabAdvice->SetActive(internalState.SelectedTabRecipes.Count() < 1);
    }
    if (infoHeaderLabel) {
        infoHeaderLabel->SetText(internalState.InfoHeader);
    }
}

// A tab change redraws at once, the empty tab's advice with it.
void BlacksmithRootUIComponent::OnTabClick(Core::FractionId fraction) {
    if (fraction == selectedFractionId) {
        return;
    }
    selectedItemIndex = 0;
    selectedFractionId = fraction;
    // The fields are set first because this call reads them to pick the list and the recipe.
    OnStateChanges();
    ScheduleRender();
}

void BlacksmithRootUIComponent::OnSortButtonClick() {
    // RebuildTabsRecipes follows the config pointer, which is sure to be set only on a visible
    // screen.
    if (!internalState.IsVisible) {
        return;
    }
    strongestFirst = !strongestFirst;
    selectedItemIndex = 0;
    // Called directly because sorting changes no revision, so OnStateChanges would keep the lists
    // in their old order.
    RebuildTabsRecipes();
    OnStateChanges();
    ScheduleRender();
}

void BlacksmithRootUIComponent::OnItemClick(int itemIndex) {
    if (itemIndex == selectedItemIndex) {
        return;
    }
    selectedItemIndex = itemIndex;
    // No render is scheduled: none of the labels written by OnRender depends on the selected row.
    OnStateChanges();
}

void BlacksmithRootUIComponent::OnApplyButtonClick() {
    if (!internalState.IsVisible || !internalState.SelectedRecipe) {
        return;
    }
    // A copy, as internalState can be rebuilt while the exchange is still under way.
    const BlacksmithRecipeItem recipe = *internalState.SelectedRecipe;
    const bool free = playerItems->IsFree(ScreenType::Blacksmith);
    // Items are checked before currency, so a click without the required items ends silently and
    // only a lack of currency opens a notice.
    if (!free && !Rules::IsEnoughItems(*playerItems, recipe.RecipeConfig.RequirementItems, 1)) {
        return;
    }
    const Configuration::CurrencyItem cost = GetCost();
    if (!Common::PriceUtils::IsFreeOrEnoughCurrency(*playerItems, ScreenType::Blacksmith, cost)) {
        ShowNotEnoughCurrency(cost);
        return;
    }
    // The task is not awaited; the outcome reaches the player through the events it dispatches.
    ExchangeItemAsync(recipe, currentState.OpenShopState->SelectedShopId, cost);
    if (free) {
        OnStateChanges();
    }
}

// The recipe and the cost are taken by value because they are locals of the click handler, which
// may return while the coroutine is suspended; references to them would dangle.
Task<> BlacksmithRootUIComponent::ExchangeItemAsync(BlacksmithRecipeItem recipe, Core::NpcShopId shopId,
                                                    Configuration::CurrencyItem cost) {
    // A second click during a running exchange ends here, before anything is forged.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Lives in the coroutine's frame, so the loading notice lasts across the await and goes away
    // on whichever path the coroutine ends.
    UI::LoadingNotificationScope loading(store);
    const Rules::ExchangeStatus status = co_await blacksmithService->ForgeItemAsync(recipe.Reference, shopId);
    // Only success and a lack of currency are reported; after any other status the loading notice
    // simply ends.
    if (status == Rules::ExchangeStatus::Success) {
        ShowSuccessPopupMessage(recipe.ResultItem);
        Send<StaticGroup>(Model::NpcResultBlacksmithExchangeQuestEvent::WithValues(
            currentState.OpenShopState->SelectedShopId, recipe.RecipeConfig.BaseItemId,
            internalState.BlacksmithConfig ? internalState.BlacksmithConfig->ElementalId : Core::ElementalId()));
    } else if (status == Rules::ExchangeStatus::NoCurrency) {
        ShowNotEnoughCurrency(cost);
    }
}

// Follows the config pointer and the selected recipe without testing them, so a recipe must be
// selected. UpdateChildren and OnApplyButtonClick both make sure of that before they call it.
Configuration::CurrencyItem BlacksmithRootUIComponent::GetCost() const {
    return {internalState.BlacksmithConfig->MainCurrencyId, internalState.SelectedRecipe->RecipeConfig.Price};
}

void BlacksmithRootUIComponent::ShowNotEnoughCurrency(const Configuration::CurrencyItem& cost) {
    // The required item goes into the store before the notification is activated, so the notice
    // has its data when it opens.
    store->Dispatch(Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = cost});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ShopPurchaseCurrency});
}

void BlacksmithRootUIComponent::ShowSuccessPopupMessage(const State::Item& item) {
    // Same order as for the currency notice: first the contents, then the notification that shows
    // them.
    store->Dispatch(Model::ItemReceivedChangedEvent{.Items = {item}});
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
}

void BlacksmithRootUIComponent::OnRequirementItemClick(Core::ItemId id, const Handle<Canvas::RectTransform>& rect) {
    if (rect) {
        // The click brings only an id, so the tooltip is given an item with nothing but that id
        // filled in.
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, State::Item{.Id = id}, {}, false);
    }
}

void BlacksmithRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // Clicking the currency opens the same notice as a failed purchase, with an amount of 0 since
    // no price is involved.
    ShowNotEnoughCurrency({target.GetItem().Id, 0});
}

void BlacksmithRootUIComponent::OnItemInfoClick(const Canvas::RectTransform& rect, const State::Item& item) {
    UI::IntoTooltipUtils::ShowItemInfo(*store, rect, item, {}, false);
}

void BlacksmithRootUIComponent::Back() {
    // Clearing the shop is already enough to make the screen invisible; the second event then
    // leaves no screen active.
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = {}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

} // namespace Orvane::Client::NpcShops
