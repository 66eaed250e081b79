/*
 * Runs the crafting station screen: a list of recipe cells, the details of the selected one, and
 * the player's currencies. On a state change the root finds its station, rebuilds the cached
 * recipe list if the station's kind or tier has changed, works out the craft progress for the
 * current time, and pushes all of it down to the child widgets. Clicks come back to the root as
 * callbacks, which either dispatch events to the store or call the equipment service. Selection
 * lives in the store, so a click on a recipe shows up through the next state change. The recipe
 * list, equipment entry and tier are cached in the root and must be rebuilt before anything reads
 * them.
 */
#include "client/crafting/stations/craft_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/fraction_reputation.h"
#include "client/item_widgets/item_preview.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/notifiers/notifiers.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/text/format.h"
#include "platform/base/text/number_format.h"
#include "platform/base/types/scalars.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/crafting/craft_utils.h"
#include "rules/crafting/fuse_utils.h"
#include "rules/diaries/diary_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "state/diaries/diaries_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::Crafting {

using Rules::ScreenType;

void EquipmentCraftRecipeUIComponent::OnCreate() {
    // The id is read at the moment of the click, so one subscription stays right when the cell is
    // given another recipe.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.RecipeId); });
}

// A cell switched on again derives its progress and counts anew, which may have moved on while it was off.
void EquipmentCraftRecipeUIComponent::OnEnabled() {
    // A cell can be enabled before the container has given it any state, and then there is nothing
    // to derive yet.
    if (currentState.Context) {
        OnStateChanges();
        ScheduleRender();
    }
}

// Looks up the recipe and passes the derived data to the child widgets. OnRender depends on the
// RecipeEntry stored here and does nothing until it is set.
void EquipmentCraftRecipeUIComponent::OnStateChanges() {
    if (!currentState.Context) {
        return;
    }
    const EquipmentCraftContext& context = *currentState.Context;
    const Rules::RecipeEntry& recipe = context.RecipeRegistry->Get(currentState.RecipeId);
    internalState.RecipeEntry = &recipe;
    // Copied because the item set next belongs to this cell alone, while the context is shared by
    // them all.
    ItemWidgets::ItemPreviewCurrentState preview = context.Preview;
    // A recipe may list no results, and front() on an empty list is undefined, so the preview then
    // gets no item. Otherwise the first result stands for the whole recipe.
    preview.Item = recipe.ResultItems.empty() ? std::nullopt : std::optional(recipe.ResultItems.front());
    UpdateComponent(itemPreview, preview);
    {
        const auto edit = UpdateComponent(reputationLevel);
        edit->FractionId = currentState.RequiredFraction;
        edit->Level = currentState.RequiredFractionReputation;
        edit->FractionVisualRegistry = context.FractionVisualRegistry;
    }
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    // The station has one craft, and its progress is given to every cell, so the ids are compared
    // to run the timer just in the cell whose recipe is being made. The span starts at
    // NotCollectedStartTime, not at the start of the whole batch.
    UpdateComponent(timerUIComponent,
                    {.IsActive = progress.IsCraftActive && progress.RecipeId == currentState.RecipeId.Value,
                     .StartTime = progress.NotCollectedStartTime,
                     .EndTime = progress.EndTime,
                     .TimeProvider = context.TimeProvider,
                     .PlayerState = currentState.PlayerState});
    UpdateComponent(notifier)->IsActive = currentState.HasNotifier;
}

void EquipmentCraftRecipeUIComponent::OnRender() {
    if (!internalState.RecipeEntry || !currentState.Context) {
        return;
    }
    const EquipmentCraftContext& context = *currentState.Context;
    const bool isSelected = currentState.RecipeId == currentState.SelectedRecipeId;
    selectionRoot->SetActive(isSelected);
    // The selected cell cannot be clicked again, which avoids dispatching a selection that is
    // already in force.
    button->SetInteractable(!isSelected);
    if (!internalState.RecipeEntry->ResultItems.empty()) {
        const State::Item& result = internalState.RecipeEntry->ResultItems.front();
        recipeLabelText->SetText(context.LocalizationProvider->GetLocalizedString(
            context.ItemVisualRegistry->Get(result.Id).GetByRank(result.Rank).NameStringId));
    }
    const float alpha = currentState.Unlocked ? 1.0f : lockedAlpha;
    recipeLabelGroup->SetAlpha(alpha);
    previewGroup->SetAlpha(alpha);
    availableRoot->SetActive(currentState.Unlocked);
    // Without player items the count cannot be computed, and the text keeps what it last showed.
    if (currentState.PlayerItems.Value) {
        availableCraftValueText->SetText(std::to_string(
            Rules::CraftUtils::GetMaxIterationsCount(*currentState.PlayerItems, *internalState.RecipeEntry)));
    }
    // Here the locked alpha only dims the count of cells that are not selected, whether or not
    // they are unlocked.
    availableTextGroup->SetAlpha(isSelected ? 1.0f : lockedAlpha);
    // The two lock signs exclude each other, and missing reputation comes first. With level 2 of a
    // required 4, the reputation sign shows; at level 4 with the station's tier still too low, the
    // upgrade sign shows instead. A requirement without a faction never shows the reputation sign.
    reputationRoot->SetActive(currentState.CurrentReputation < currentState.RequiredFractionReputation &&
                              currentState.RequiredFraction.Value != 0);
    upgradeLockRoot->SetActive(!currentState.Unlocked &&
                               currentState.CurrentReputation >= currentState.RequiredFractionReputation);
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    const bool isThisCraft = progress.IsCraftActive && progress.RecipeId == currentState.RecipeId.Value;
    // A craft ending exactly now counts as done. With no clock the cell stays in progress, since
    // the end cannot be judged.
    const bool isDone = isThisCraft && context.TimeProvider && progress.EndTime <= context.TimeProvider->Current();
    checkRoot->SetActive(isDone);
    progressRoot->SetActive(isThisCraft && !isDone);
    craftedAmountText->SetText(FormatNumber(progress.NotCollected, "N0"));
}

// Gives each recipe of the station one cell, in the order the recipe list is iterated. Without a
// selection, a list or an equipment entry it returns early and leaves the cells as they were.
void EquipmentCraftRecipesContainerUIComponent::OnStateChanges() {
    const EquipmentCraftRecipes* recipes = currentState.Recipes.Value;
    if (currentState.SelectedRecipeId.Value == 0 || !recipes || !currentState.CurrentEquipment) {
        return;
    }
    // Has to come before the loop, which indexes views once per recipe and relies on there being
    // enough of them.
    GetOrCreateItemViews(recipes->Count());
    int index = 0;
    for (const auto& [recipeId, recipe] : *recipes) {
        // The buffer is reused for every recipe, so both slots must be filled before the notifier
        // query below. Their order, recipe then station, is part of the lookup.
        attributes[0] = recipeId.Value;
        attributes[1] = currentState.InteractableObjectId;
        const auto& tiers = currentState.CurrentEquipment->TierConfigs;
        // The level asked by the tier that offers the recipe, not by the station's present tier.
        // The index came from walking this same TierConfigs, so it is in range; at() would throw
        // if the list and the equipment entry came from different stations.
        const int required = tiers.at(static_cast<std::size_t>(recipe.EquipmentTier)).RequiredReputation;
        UpdateComponent(views[index++], {.RecipeId = recipeId,
                                         .SelectedRecipeId = currentState.SelectedRecipeId,
                                         .PlayerItems = currentState.PlayerItems,
                                         .CraftProgress = currentState.CraftProgress,
                                         .Unlocked = recipe.EquipmentTier <= currentState.EquipmentTier,
                                         .RequiredFraction = currentState.CurrentEquipment->Fraction,
                                         .RequiredFractionReputation = required,
                                         .CurrentReputation = currentState.CurrentReputation,
                                         .HasNotifier = currentState.NotifiersProvider &&
                                                        currentState.NotifiersProvider->IsNotifierActive(
                                                            equipmentCraftRecipeId, attributes),
                                         .OnClick = currentState.OnClick,
                                         .PlayerState = currentState.PlayerState,
                                         .Context = currentState.Context});
    }
}

void EquipmentCraftRootUIComponent::OnCreate() {
    // The close button is optional in the layout.
    if (closeButton) {
        closeButton->OnClick.Subscribe(this, [this] { Back(); });
    }
}

// Builds the shared context and wires the callbacks once. The details keep theirs for good,
// because later updates change their other fields one by one.
void EquipmentCraftRootUIComponent::OnDefined() {
    context = MakeRef<EquipmentCraftContext>();
    context->RecipeRegistry = recipeRegistry;
    context->ItemVisualRegistry = itemVisualRegistry;
    context->FractionVisualRegistry = fractionVisualRegistry;
    context->LocalizationProvider = localizationProvider;
    context->TimeProvider = Handle<Core::ITimeProvider>(timeProvider);
    context->Preview = itemPreviewRegistries->Preview();
    currencyIds.SetData(currencies);
    UpdateComponent(recipes)->OnClick = {this, &EquipmentCraftRootUIComponent::OnRecipeClick};
    const auto edit = UpdateComponent(details);
    edit->OnCollect = {this, &EquipmentCraftRootUIComponent::OnCollectClick};
    edit->OnCraftClick = {this, &EquipmentCraftRootUIComponent::OnCraftClick};
    edit->OnCurrencySpeedUpClick = {this, &EquipmentCraftRootUIComponent::OnCurrencySpeedUpClick};
    edit->OnItemClick = {this, &EquipmentCraftRootUIComponent::OnItemClick};
    edit->OnResultPreviewClick = {this, &EquipmentCraftRootUIComponent::OnResultPreviewClick};
}

// Refreshes everything that depends on the station's kind and tier. OnStateChanges compares
// against the id and tier stored here, so both have to be written or the rebuild would repeat on
// each pass.
void EquipmentCraftRootUIComponent::RebuildRecipes(const State::EquipmentState& station) {
    internalState.EquipmentId = station.EquipmentId;
    internalState.ItemVisualParameters = &itemVisualRegistry->Get(station.EquipmentId).GetByRank(0);
    internalState.EquipmentEntry = &equipmentItemRegistry->Get(Core::EquipmentId(station.EquipmentId.Value));
    internalState.LastEquipmentTier = station.Tier;
    // Emptied first, or recipes of the previous station would stay on offer.
    availableRecipes.Clear();
    const auto& tiers = internalState.EquipmentEntry->TierConfigs;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        for (const Rules::EquipmentCraftRecipeConfig& config : tiers[tier].CraftConfig.CraftRecipes) {
            // The tier index is stored as the unlock tier: a recipe listed under tiers[2] needs a
            // station of tier 2. Config points into the registry's own entry, hence the loop by
            // reference; a copy would leave it dangling.
            availableRecipes.Add(config.RecipeId, {.EquipmentTier = static_cast<int>(tier), .Config = &config});
        }
    }
    // The container always receives the address of the same list, so the pointer alone cannot
    // reveal a rebuild. The raised number makes the new state differ.
    ++recipesRevision;
}

// Picks the recipe shown on opening. A craft already on the station wins, so its progress is
// visible at once. Otherwise it is the last unlocked recipe in iteration order: at station tier 1,
// recipes of tiers 0, 0, 1 and 2 give the third. If none is unlocked, the id stays at its default.
Core::RecipeId EquipmentCraftRootUIComponent::ChooseDefaultRecipe(const State::EquipmentState& station) const {
    if (station.EquipmentCraft) {
        return Core::RecipeId(station.EquipmentCraft->RecipeId);
    }
    Core::RecipeId chosen;
    for (const auto& [recipeId, recipe] : availableRecipes) {
        if (recipe.EquipmentTier <= internalState.LastEquipmentTier) {
            chosen = recipeId;
        }
    }
    return chosen;
}

// Needs EquipmentEntry, so RebuildRecipes must have run for this station before.
int EquipmentCraftRootUIComponent::ReputationLevel() const {
    const Core::FractionId fraction = internalState.EquipmentEntry->Fraction;
    // A station of no faction asks no reputation, and no diary need belong to it.
    if (fraction.Value == 0 && !Rules::TryGetDiaryOfFraction(*diaryRegistry, fraction)) {
        return 0;
    }
    return Rules::GetReputationLevel(*currentState.DiariesState, fraction, *diaryRegistry);
}

// Order matters here: activity first, then the recipe cache, then the default selection that reads
// the cache, and last the child widgets that read both.
void EquipmentCraftRootUIComponent::OnStateChanges() {
    const int id = ContainerId();
    const State::EquipmentState* station = currentState.EquipmentsState->Equipments.Find(id);
    // The station must exist and its screen must be the active one, so a station that disappears
    // also closes the view.
    const bool isActive = station && currentState.ScreenState->ActiveScreen == ScreenType::EquipmentCraft;
    // Taken before IsActive is overwritten below; afterwards the two would be equal and opening
    // could not be told apart.
    const bool hasBecomeActive = isActive && !internalState.IsActive;
    if (isActive != internalState.IsActive) {
        UpdateInternalState()->IsActive = isActive;
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    // A hidden screen does no further work and schedules no timed pass. Its cached data may grow
    // old, and is brought up to date by the first pass after opening.
    if (!isActive) {
        return;
    }
    // The stored state is a copy that each change replaces, so the station is told by its kind and tier.
    if (station->EquipmentId != internalState.EquipmentId || station->Tier != internalState.LastEquipmentTier) {
        RebuildRecipes(*station);
    }
    // Only opening resets the selection. If the station gains a tier while open, the list is
    // rebuilt but the player's choice stays.
    if (hasBecomeActive) {
        store->Dispatch(Model::EquipmentCraftRecipeChangedEvent{.Recipe = ChooseDefaultRecipe(*station)});
    }
    // The live state, so that the default chosen in this pass is shown in it as well.
    const Core::RecipeId selected = store->Get<Model::EquipmentCraftRecipeState>()->SelectedRecipe;
    // Read once, so that the progress and the delay until the next pass are measured from the same
    // instant.
    const DateTime now = timeProvider->Current();
    const State::EquipmentCraftProgress progress =
        State::EquipmentCraftUtils::CalculateCraftData(station->EquipmentCraft, now);
    internalState.CraftProgress = progress;
    internalState.IsFreeCraft = playerItems->IsFree(selected);
    const int level = ReputationLevel();
    const Rules::EquatablePlayerItems items(playerItems);

    // The braced state starts each field not named here at its default, so OnClick has to be given
    // again although OnDefined has set it.
    UpdateComponent(recipes, {.SelectedRecipeId = selected,
                              .PlayerItems = items,
                              .CraftProgress = progress,
                              .InteractableObjectId = id,
                              .EquipmentTier = internalState.LastEquipmentTier,
                              .CurrentEquipment = internalState.EquipmentEntry,
                              .CurrentReputation = level,
                              .Recipes = &availableRecipes,
                              .RecipesRevision = recipesRevision,
                              .OnClick = {this, &EquipmentCraftRootUIComponent::OnRecipeClick},
                              .NotifiersState = currentState.ActiveNotifiersState,
                              .NotifiersProvider = Handle<Notifiers::ActiveNotifiersProvider>(notifiersProvider),
                              .PlayerState = currentState.PlayerState,
                              .Context = context});
    {
        // The selected id may belong to no recipe of this station. Find then gives null, and the
        // details receive an empty id and an empty recipe instead of a mismatched pair.
        const EquipmentCraftRecipe* recipe = availableRecipes.Find(selected);
        const auto edit = UpdateComponent(details);
        edit->SelectedRecipeId = recipe ? selected : Core::RecipeId();
        edit->EquipmentCraftRecipe = recipe ? *recipe : EquipmentCraftRecipe{};
        edit->IsFreeCraft = internalState.IsFreeCraft;
        edit->PlayerItems = items;
        edit->CraftProgress = progress;
        edit->EquipmentTier = internalState.LastEquipmentTier;
        edit->CurrentEquipment = internalState.EquipmentEntry;
        edit->CurrentReputation = level;
        edit->CraftingBlock = currentState.CraftingBlockState;
        edit->PlayerTimeState = currentState.PlayerTimeState;
        edit->LocalizationState = currentState.LocalizationState;
        edit->PlayerState = currentState.PlayerState;
        edit->Context = context;
    }
    // Time passing changes no stored state, so the screen has to wake itself when the next item is
    // done. With 12:00:30 as the next completion and 12:00:18 as now, it waits 12 seconds; that
    // pass then schedules the following one. Once no completion lies ahead, nothing is scheduled.
    if (progress.NextCraftCompleteTime > now) {
        ScheduleUpdate(static_cast<float>((progress.NextCraftCompleteTime - now).TotalSeconds()));
    }
    UpdateComponent(currencyItemContainerComponent,
                    {.Currency = currentState.CurrencyState,
                     .Ids = currencyIds,
                     .ItemVisualRegistry = itemVisualRegistry,
                     .OnClick = {this, &EquipmentCraftRootUIComponent::OnCurrencyClick}});
}

void EquipmentCraftRootUIComponent::OnRender() {
    // Must precede the early return, otherwise a screen that became inactive would never be
    // hidden.
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive || !internalState.ItemVisualParameters) {
        return;
    }
    equipmentLabelText->SetText(
        localizationProvider->GetLocalizedString(internalState.ItemVisualParameters->NameStringId));
    // The stored tier is shown as it is, without adding one: 4 reads IV.
    equipmentTierText->SetText(Core::NumbersUtils::ToRoman(internalState.LastEquipmentTier));
}

// Changes only the stored active screen. The view itself closes when that change reaches
// OnStateChanges.
void EquipmentCraftRootUIComponent::Back() {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = ScreenType::None});
}

void EquipmentCraftRootUIComponent::ShowMessage(const std::string& text) {
    store->Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default, .Message = text}});
}

// While a recipe is named in the crafting block, the selection is held: the click shows the
// block's message and changes nothing.
void EquipmentCraftRootUIComponent::OnRecipeClick(Core::RecipeId recipeId) {
    if (currentState.CraftingBlockState->Recipe.Value != 0) {
        ShowMessage(currentState.CraftingBlockState->Message);
        return;
    }
    store->Dispatch(Model::EquipmentCraftRecipeChangedEvent{.Recipe = recipeId});
}

void EquipmentCraftRootUIComponent::OnCraftClick(std::uint32_t iterations) {
    const Core::RecipeId selected = currentState.EquipmentCraftRecipeState->SelectedRecipe;
    // Checks the live items for the whole order, so ten crafts need ten times the ingredients,
    // while a free recipe passes without them. On failure the service is not called.
    if (!Rules::FuseUtils::IsFreeOrEnoughItems(*playerItems, selected, *recipeRegistry, iterations)) {
        ShowMessage(localizationProvider->GetLocalizedString(notEnoughResourcesMessageId));
        return;
    }
    equipmentService->StartCraft(ContainerId(), selected, iterations);
}

void EquipmentCraftRootUIComponent::OnCurrencySpeedUpClick() {
    equipmentService->SpeedUpByCurrency(ContainerId(), currentState.EquipmentCraftRecipeState->SelectedRecipe);
}

// The service reports through two output values: the items handed over, and one that was left
// behind. Nothing collected is taken to mean a full inventory. A partial collection still
// announces what was received and adds the lack of space.
void EquipmentCraftRootUIComponent::OnCollectClick() {
    State::ItemList collected;
    std::optional<State::Item> left;
    equipmentService->CollectCraftResult(ContainerId(), collected, left);
    const std::string& noSpace = localizationProvider->GetLocalizedString(notEnoughSpaceInInventoryId);
    if (collected.empty()) {
        ShowMessage(noSpace);
        return;
    }
    if (internalState.EquipmentEntry && internalState.EquipmentEntry->EnableItemReceivedNotification) {
        // The items are stored before the notification is made active, so that it has its content
        // when it appears. The space warning travels in the same event, as this branch shows no
        // popup.
        store->Dispatch(Model::ItemReceivedChangedEvent{.Items = collected, .Message = left ? noSpace : std::string()});
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ItemReceived});
        return;
    }
    // The popup names the first item alone, even when several were collected. The list is known
    // not to be empty at this point.
    const State::Item& first = collected.front();
    ShowMessage(FormatText(
        localizationProvider->GetLocalizedString(itemWasAddedToInventoryMaskId),
        localizationProvider->GetLocalizedString(itemVisualRegistry->Get(first.Id).GetByRank(0).NameStringId),
        Core::NumbersUtils::ToRoman(itemRegistry->Get(first.Id).Tier)));
    // Sent as a second popup, after the one that names the item.
    if (left) {
        ShowMessage(noSpace);
    }
}

// An ingredient click carries just an id, so a single item is made up for the tooltip to describe.
void EquipmentCraftRootUIComponent::OnItemClick(Core::ItemId item, const Handle<Canvas::RectTransform>& rect) {
    if (rect) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, State::Item{.Id = item, .Count = 1}, {}, false);
    }
}

void EquipmentCraftRootUIComponent::OnResultPreviewClick(const Handle<Canvas::RectTransform>& rect) {
    const Core::RecipeId selected = currentState.EquipmentCraftRecipeState->SelectedRecipe;
    // The selection may name no known recipe, so the lookup must tolerate a miss. Unlike an
    // ingredient, the result is passed with its own count and rank.
    const Rules::RecipeEntry* recipe = recipeRegistry->TryGet(selected);
    if (rect && recipe && !recipe->ResultItems.empty()) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, recipe->ResultItems.front(), {}, true);
    }
}

// Opens the same popup as a lack of currency does. Only the id of the clicked item is passed on,
// along with the name of the active screen.
void EquipmentCraftRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    const State::Item item = target.GetItem();
    ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), {item.Id, 0},
                                                std::string(EnumToString(currentState.ScreenState->ActiveScreen)));
}

} // namespace Orvane::Client::Crafting
