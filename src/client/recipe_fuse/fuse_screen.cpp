/*
 * Runs the fuse screen of an NPC shop: it decides when the screen is open, builds the tabs and
 * recipe lists from the shop's sections, and feeds the details and currency views. The root view
 * keeps what it derives, such as the open tab and the recipes that are ready, in its internal
 * state. Choosing a recipe, clearing a slot and fusing go out as events to the static group, and
 * their effect comes back as changed state through OnStateChanges. OnDefined has to run before
 * that, because it builds the currency list and the context that are handed on there.
 */
#include "client/recipe_fuse/fuse_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/tabs.h"
#include "client/crafting/player_craft_lists.h"
#include "client/notifiers/notifiers.h"
#include "client/recipe_fuse/fuse_details.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/numbers/numbers_utils.h"
#include "model/crafting/free_craft_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/preset_slot_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/exchange/config/recipe_registries.h"
#include "rules/items/armor_registry.h"
#include "rules/quests/tutorial_quest_chain_restrictions.h"
#include "state/diaries/diaries_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/tutorial/tutorial_state.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::RecipeFuse {

using Rules::NotificationType;
using Rules::ScreenType;

void NpcFuseTabsContainerUIComponent::OnStateChanges() {
    // Until the root view has passed a shop entry, there are no sections to make tabs from.
    if (!currentState.NpcShopFuseEntry) {
        return;
    }
    const std::vector<Rules::FuseSection>& sections = currentState.NpcShopFuseEntry->Sections;
    // Comes before the loop, which indexes the views by section and needs one for each.
    GetOrCreateItemViews(static_cast<int>(sections.size()));
    for (int index = 0; index < static_cast<int>(sections.size()); ++index) {
        // A tab gets its notifier when its index is in the ready list: with 0 and 2 in the list,
        // the first and third tabs are marked. The click lambda copies the index, because the loop
        // variable no longer exists when the player clicks.
        UpdateComponent(views[index], {.IsSelected = index == currentState.SelectedTabIndex,
                                       .IsCustomIcon = true,
                                       .HasNotifier = std::ranges::find(currentState.ReadyToCraftTabIndexes, index) !=
                                                      currentState.ReadyToCraftTabIndexes.end(),
                                       .CustomIcon = sections[static_cast<std::size_t>(index)].TabIcon,
                                       .OnClick = {this, [this, index] { currentState.OnTabClick(index); }}});
    }
}

void FuseRecipesContainerUIComponent::OnStateChanges() {
    const std::span<const Core::RecipeId> recipes = currentState.SelectedRecipes.Elements();
    GetOrCreateItemViews(static_cast<int>(recipes.size()));
    for (int index = 0; index < static_cast<int>(recipes.size()); ++index) {
        const Core::RecipeId id = recipes[static_cast<std::size_t>(index)];
        const auto& ready = currentState.ReadyToCraftRecipes;
        // The two marks have different sources. IsCraftable comes from the ready list that the
        // root view computes, while HasNotifier asks the notifiers provider about the recipe id
        // and is false without a provider. Each recipe needs at least one result, as the first one
        // is its picture.
        UpdateComponent(views[index],
                        {.RecipeId = id,
                         .SelectedRecipeId = currentState.SelectedRecipeId,
                         .ResultItem = currentState.RecipeFuseParametersRegistry->Get(id).ResultItems.at(0),
                         .IsUnlocked = true,
                         .IsCraftable = std::ranges::find(ready, id) != ready.end(),
                         .HasNotifier = currentState.Context->NotifiersProvider &&
                                        currentState.Context->NotifiersProvider->IsNotifierActive(notifierId, id.Value),
                         .OnClick = {this, [this](Core::RecipeId recipe) { currentState.OnClick(recipe); }},
                         .Context = currentState.Context});
    }
}

// Binds the clicks of the child views once. Slot, clear and fuse clicks climb through the nested
// details views and end in the methods of this class.
void NpcFuseRootUIComponent::OnCreate() {
    tabs->InitState().OnTabClick = {this, &NpcFuseRootUIComponent::OnTabClick};
    fuseRecipesContainer->InitState().OnClick = {this, &NpcFuseRootUIComponent::OnChangeRecipe};
    FuseDetailsCurrentState& details = fuseDetails->InitState();
    details.OnSlotClick = {this, &NpcFuseRootUIComponent::OnSlotClick};
    details.OnClearClick = {this, &NpcFuseRootUIComponent::OnClearSlotClick};
    details.OnFuseClick = {this, &NpcFuseRootUIComponent::OnFuseClick};
    currencyContainer->InitState().OnClick = {this, &NpcFuseRootUIComponent::OnCurrencyClick};
}

// The currencies of every fuse recipe, once each in the order of first use.
void NpcFuseRootUIComponent::OnDefined() {
    // Emptied first, so that a repeated call doesn't add to the list of the previous one.
    costItems.clear();
    for (const auto& [id, entry] : *recipeFuseParametersRegistry) {
        // A default id marks a recipe without a currency price and is left out. Recipes that cost
        // A, B, nothing and A again give the list A, B.
        if (entry.CostItem.Id != Core::ItemId() && std::ranges::find(costItems, entry.CostItem.Id) == costItems.end()) {
            costItems.push_back(entry.CostItem.Id);
        }
    }
    // Built once and shared by all recipe entries, so a state change only passes the reference on.
    context = MakeRef<Crafting::PlayerCraftContext>();
    const ItemWidgets::ItemPreviewCurrentState preview = previews->Preview();
    context->RecipeCustomVisualRegistry = recipeCustomVisualRegistry;
    context->ItemVisualRegistry = preview.ItemVisualRegistry;
    context->ItemRegistry = preview.ItemRegistry;
    context->FractionVisualRegistry = preview.FractionVisualRegistry;
    context->TierVisualRegistry = preview.TierVisualRegistry;
    context->ElementalRegistry = preview.ElementalRegistry;
    context->ElementalVisualRegistry = preview.ElementalVisualRegistry;
    context->ItemModifierElementalRegistry = preview.ItemModifierElementalRegistry;
    context->ReputationRestrictionVisualRegistry = reputationRestrictionVisualRegistry;
    context->LocalizationProvider = localizationProvider;
    context->NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(activeNotifiersProvider);
    context->ReputationRestrictionsProvider =
        Handle<Model::IReputationRestrictionsProvider>(reputationRestrictionsProvider);
    context->Preview = preview;
}

void NpcFuseRootUIComponent::OnStateChanges() {
    const Core::NpcShopId shopId = currentState.SelectedShopState->SelectedShopId;
    // Both parts are needed. Back clears the shop first and the screen second, and either change
    // alone makes the screen inactive.
    const bool active = currentState.ScreenState->ActiveScreen == ScreenType::NpcFuse && shopId != Core::NpcShopId();
    // True only in the pass that goes from inactive to active. It has to be worked out before
    // IsActive is overwritten below.
    const bool opened = active && !internalState.IsActive;
    if (active != internalState.IsActive) {
        // Called only when the flag flips, so each opening is matched by one closing and repeated
        // state changes don't register the view again.
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, active, *store);
    }
    UpdateInternalState()->IsActive = active;
    if (!active) {
        return;
    }
    UpdateInternalState()->NpcShopId = shopId;
    // Points into the registry instead of copying the entry. It has to be set before
    // ChangeSelectedTab and UpdateRecipesCraftStates, which both dereference it.
    npcShopFuseEntry = &npcShopFuseRegistry->Get(shopId);
    if (opened) {
        // Opening starts at the first tab, whichever was open last, and this also requests that
        // tab's first recipe.
        ChangeSelectedTab(0);
        // The ready lists belong to one shop, while the player's revision may not have moved since
        // another shop was open. Resetting the stored value makes the next call compute them anew,
        // which relies on the player's revision not being 0.
        UpdateInternalState()->PlayerItemsRevision = 0;
    }
    UpdateRecipesCraftStates();
    // Taken from the fuse state and not from the request that ChangeSelectedTab may just have
    // sent. The snapshot can still name the earlier recipe, and the controller's change of the
    // store then brings the new one.
    const Core::RecipeId recipe = currentState.FuseState->SelectedRecipe;
    UpdateComponent(fuseRecipesContainer, {.SelectedRecipeId = recipe,
                                           .SelectedRecipes = internalState.SelectedRecipes,
                                           .ReadyToCraftRecipes = internalState.ReadyToCraftRecipes,
                                           .NotifiersState = currentState.NotifiersState,
                                           .RecipeFuseParametersRegistry = recipeFuseParametersRegistry,
                                           .Context = context});
    // Without a selected recipe the details keep their last state, because they would look the
    // default id up in the registry.
    if (recipe != Core::RecipeId()) {
        const auto edit = UpdateComponent(fuseDetails);
        edit->SelectedRecipeId = recipe;
        edit->EmptySlotsMessageId = internalState.EmptySlotsMessageId;
        edit->FuseState = currentState.FuseState;
        edit->FreeCraftRecipesState = currentState.FreeCraft;
        edit->CurrencyState = currentState.CurrencyState;
        edit->PlayerItems = playerItems;
        edit->RecipeFuseParametersRegistry = recipeFuseParametersRegistry;
        edit->ItemInfoVisualRegistry = itemInfoVisualRegistry;
        edit->ArmorRegistry = armorRegistry;
        edit->PresetSlotVisualRegistry = presetSlotVisualRegistry;
        edit->Previews = previews;
    }
    UpdateComponent(tabs, {.NpcShopFuseEntry = npcShopFuseEntry,
                           .ReadyToCraftTabIndexes = internalState.ReadyToCraftTabIndexes,
                           .SelectedTabIndex = internalState.SelectedTabIndex});
    const auto edit = UpdateComponent(currencyContainer);
    edit->Currency = currentState.CurrencyState;
    edit->Ids.SetData(costItems, currentState.FuseState.Revision);
    edit->ItemVisualRegistry = previews->Preview().ItemVisualRegistry;
}

// Needs the shop entry to be set, an index within its sections and at least one recipe in the
// section. An index out of range throws from at().
void NpcFuseRootUIComponent::ChangeSelectedTab(int tabIndex) {
    const Rules::FuseSection& section = npcShopFuseEntry->Sections.at(static_cast<std::size_t>(tabIndex));
    {
        // The inner block closes the edit before the recipe request goes out, so handlers of that
        // event meet a finished internal state.
        const auto edit = UpdateInternalState();
        edit->SelectedTabIndex = tabIndex;
        edit->SelectedRecipes = UI::SharedList<Core::RecipeId>::Within(*npcShopFuseRegistry, section.RecipeIds);
        edit->EmptySlotsMessageId = section.EmptySlotsMessageId;
    }
    // A tab change also selects the section's first recipe, so the details don't go on showing a
    // recipe of the tab just left.
    OnChangeRecipe(section.RecipeIds.at(0));
}

// Only when the player's items change: a free recipe alone does not mark anew.
void NpcFuseRootUIComponent::UpdateRecipesCraftStates() {
    const auto revision = static_cast<std::int64_t>(playerItems->Revision());
    // If the lists were computed at revision 41, each state change that still finds 41 returns
    // here, and 42 computes them again.
    if (revision == internalState.PlayerItemsRevision) {
        return;
    }
    std::vector<Core::RecipeId> recipes;
    std::vector<int> sections;
    for (std::size_t index = 0; index < npcShopFuseEntry->Sections.size(); ++index) {
        // One ready recipe is enough to mark its section. With sections {10, 11} and {12} of which
        // only 11 is ready, the recipes become {11} and the tabs {0}.
        bool any = false;
        for (const Core::RecipeId recipe : npcShopFuseEntry->Sections[index].RecipeIds) {
            // The controller makes this same check before it starts a fuse. The slots aren't
            // looked at, so a mark doesn't say that the current selection is complete.
            if (Rules::FuseUtils::IsFreeOrEnoughItems(*playerItems, recipe, *recipeFuseParametersRegistry)) {
                recipes.push_back(recipe);
                any = true;
            }
        }
        if (any) {
            sections.push_back(static_cast<int>(index));
        }
    }
    // The revision is stored together with both lists, so they can't drift apart: a stored
    // revision stands for lists computed from it.
    const auto edit = UpdateInternalState();
    edit->PlayerItemsRevision = revision;
    edit->ReadyToCraftRecipes.SetData(std::move(recipes), revision);
    edit->ReadyToCraftTabIndexes.SetData(std::move(sections), revision);
}

void NpcFuseRootUIComponent::OnRender() {
    // Set before the early return, because closing the screen has to hide the view as well.
    viewToggler->SetVisible(internalState.IsActive);
    // The content makes way while the item selection that OnSlotClick opens is the active
    // notification, and returns when another value replaces it.
    contentViewToggler->SetVisible(currentState.NotificationState->ActiveNotification !=
                                   NotificationType::FuseItemSelection);
    if (!internalState.IsActive) {
        return;
    }
    // TryGet can return null for a shop without a visual entry. The header is then emptied, so it
    // doesn't keep the name of the shop shown before.
    const Rules::NpcShopVisualEntry* visual = npcShopVisualRegistry->TryGet(internalState.NpcShopId);
    headerLabel->SetText(visual ? localizationProvider->GetLocalizedString(visual->NameStringId) : std::string());
    const int tier =
        Rules::NpcShopTierUtils::GetNpcShopTier(internalState.NpcShopId, *currentState.TutorialState,
                                                *reputationRestrictionsProvider, *tutorialRestrictionProvider);
    shopTierText->SetText(Core::NumbersUtils::ToRoman(tier));
}

void NpcFuseRootUIComponent::OnTabClick(int index) {
    // A click on the open tab is ignored. Otherwise it would select the first recipe again and
    // refill the slots, and the player's choice would be lost.
    if (index != internalState.SelectedTabIndex) {
        ChangeSelectedTab(index);
    }
}

void NpcFuseRootUIComponent::OnChangeRecipe(Core::RecipeId recipeId) {
    // The fuse controller answers by storing the recipe and filling its slots, so this is also how
    // the slots get their first items.
    Send<StaticGroup>(Model::FuseRecipeSelectionChange::WithValue(recipeId));
}

// An empty slot opens the item selection, and a filled one shows its item in a tooltip placed at
// the slot. A missing value and a default id both count as empty.
void NpcFuseRootUIComponent::OnSlotClick(const FuseSlotUIComponent& component) {
    const std::optional<State::Item>& item = component.Item();
    if (!item || item->Id == Core::ItemId()) {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::FuseItemSelection});
        return;
    }
    UI::IntoTooltipUtils::ShowItemInfo(*store, component.RectTransform(), *item, {}, false);
}

void NpcFuseRootUIComponent::OnClearSlotClick(int index) {
    // The index is the slot's position and reaches the controller unchanged, which clears the
    // entry at that position.
    Send<StaticGroup>(Model::FuseClearSlotRequest::WithValue(index));
}

void NpcFuseRootUIComponent::OnFuseClick() {
    // Carries no data: the controller reads the recipe and the slots from the stored fuse state,
    // so what gets fused is what is stored and not what the view last drew.
    Send<StaticGroup>(Model::FuseRequest{});
}

void NpcFuseRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    ShowCurrencyScreen({target.GetItem().Id, 0});
}

void NpcFuseRootUIComponent::ShowCurrencyScreen(Configuration::CurrencyItem item) {
    // The currency is stored before the notification becomes active, so that it is already in
    // place when the purchase notification opens.
    store->Dispatch(Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = item});
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopPurchaseCurrency});
}

void NpcFuseRootUIComponent::Back() {
    // Clearing the shop is enough to make this screen inactive; the second event then leaves no
    // screen active.
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = {}});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

} // namespace Orvane::Client::RecipeFuse
