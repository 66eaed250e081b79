/*
 * Draws the details of the selected recipe: its result, ingredients, amount slider, craft
 * progress, speed-up price and the reasons why it cannot be crafted. OnStateChanges of the details
 * component gathers recipe, tier and player items, keeps the chosen amount in internal state and
 * pushes derived values into the child components; OnRender then decides which parts are visible
 * and enabled. The slider feeds back into the same path, since a new amount changes ingredient
 * counts, time and result. Taps leave through callbacks of the owner, so nothing here starts,
 * speeds up or collects a craft itself.
 */
#include "client/crafting/stations/craft_details.h"

#include "battle/render/units/config/visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/base/text/number_format.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/crafting/craft_utils.h"
#include "state/inventory/currency_state.h"

namespace Orvane::Client::Crafting {

namespace {

std::string Localize(const EquipmentCraftContext& context, Core::UILocalizationId id) {
    return context.LocalizationProvider ? context.LocalizationProvider->GetLocalizedString(id) : std::string();
}

} // namespace

void EquipmentCraftResultItemDescriptionUIComponent::OnCreate() {
    if (button) {
        button->OnClick.Subscribe(this, [this] { currentState.OnPreviewClick(infoRectTarget); });
    }
}

void EquipmentCraftResultItemDescriptionUIComponent::OnRender() {
    const State::Item& item = currentState.Item;
    if (State::IsEmpty(item) || !currentState.Context) {
        return;
    }
    const EquipmentCraftContext& context = *currentState.Context;
    const Rules::ItemVisualParameters& visual = context.ItemVisualRegistry->Get(item.Id).GetByRank(item.Rank);
    itemIcon->SetReference(visual.Icon);
    nameText->SetText(Localize(context, visual.NameStringId));
    const Configuration::ItemEntry& entry = context.Preview.ItemRegistry->Get(item.Id);
    if (const Battle::FractionVisualEntry* fraction = context.FractionVisualRegistry->TryGet(entry.Fraction)) {
        fractionIcon->SetReference(fraction->IconReference);
    }
    countText->Owner().SetActive(item.Count > 1);
    countText->SetText(FormatNumber(item.Count, "N0"));
}

void EquipmentCraftResultProgressUIComponent::OnCreate() {
    collectButton->OnClick.Subscribe(this, [this] { currentState.OnCollect(); });
}

// Chooses among three displays: a finished message, a countdown to the stored end time, or, with
// no craft active, the time that the chosen amount would take. OnRender calls it when the timer
// root is visible.
void EquipmentCraftResultProgressUIComponent::ShowTimer(DateTime now, bool isEnded) {
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    const Ref<Configuration::ILocalizationProvider> localization = currentState.Context->LocalizationProvider;
    // A finished batch switches its countdown off: the message takes its place, and the last second it read goes.
    const bool isFinished = progress.IsCraftActive && isEnded;
    timerComponent->Owner().SetActive(!isFinished);
    if (isFinished) {
        UpdateComponent(timerComponent)->IsActive = false;
        craftResultMessageText->SetText(Localize(*currentState.Context, craftFinishedMessageKey));
        return;
    }
    craftResultMessageText->SetText({});
    if (progress.IsCraftActive) {
        UpdateComponent(timerComponent, {.IsActive = true,
                                         .TimeProvider = currentState.Context->TimeProvider,
                                         .EndTime = progress.EndTime,
                                         .Revision = currentState.PlayerTimeState.Revision,
                                         .LocalizationProvider = localization});
        return;
    }
    const Rules::EquipmentCraftRecipeConfig* recipe = currentState.EquipmentCraftRecipeConfig;
    const float multiplier = recipe && currentState.EquipmentConfig
                                 ? Rules::EquipmentItemRegistryUtils::GetCraftTimeMultiplier(
                                       *currentState.EquipmentConfig, recipe->RecipeId, currentState.EquipmentTier)
                                 : 1;
    // A recipe of 60 seconds with multiplier 0.5 and 4 crafts takes 0.5 * 60 * 4 = 120 seconds.
    // The timer takes an end time and not a duration, so 120 seconds are added to now. Without a
    // recipe the time is 0; without an equipment configuration the multiplier is 1.
    const float seconds = multiplier * static_cast<float>(recipe ? recipe->CraftTime : 0) *
                          static_cast<float>(currentState.SelectedAmount);
    UpdateComponent(timerComponent, {.IsActive = false,
                                     .TimeProvider = currentState.Context->TimeProvider,
                                     .EndTime = now.AddSeconds(static_cast<double>(seconds)),
                                     .Revision = currentState.PlayerTimeState.Revision,
                                     .LocalizationProvider = localization});
}

void EquipmentCraftResultProgressUIComponent::OnRender() {
    if (!currentState.Context || !currentState.Context->TimeProvider) {
        return;
    }
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    const DateTime now = currentState.Context->TimeProvider->Current();
    // Compares times alone and does not tell whether a craft runs, which is why ShowTimer joins it
    // with IsCraftActive.
    const bool isEnded = progress.EndTime <= now;
    const int perCraft = currentState.CountPerCraft;

    collectRoot->SetActive(currentState.IsCraftSelected && progress.NotCollected >= 1);
    collectValueText->SetText(FormatNumber(progress.NotCollected * perCraft, "N0"));

    // Hidden while another recipe is being crafted: with no craft it shows the estimate, and for
    // the recipe in work its countdown.
    const bool showsTimer = !progress.IsCraftActive || currentState.IsCraftSelected;
    timerRoot->SetActive(showsTimer);
    if (showsTimer) {
        ShowTimer(now, isEnded);
    }

    Color color = defaultCraftAmountColor;
    // Shortage colours the amount only before crafting, and not when crafting is free; for the
    // recipe in work the colour tells whether its time is up.
    if (currentState.IsCraftSelected) {
        color = isEnded ? completeCraftAmountColor : defaultCraftAmountColor;
    } else if (!currentState.IsFreeCraft && currentState.MaxIterations < currentState.SelectedAmount) {
        color = notEnoughCraftAmountColor;
    }
    craftResultMessageText->SetColor(color);
    craftAmountText->SetColor(color);
    // Collected crafts count in neither number: with 5 items per craft, 10 crafts in total, 3
    // collected and 2 waiting, the mask gets 10 and 5 * (10 - 3) = 35. Before crafting, the amount
    // is the items that the slider's choice would give.
    craftAmountText->SetText(currentState.IsCraftSelected
                                 ? FormatText(craftAmountProgressMask, progress.NotCollected * perCraft,
                                              perCraft * (progress.TotalCount - progress.Collected))
                                 : FormatNumber(currentState.SelectedAmount * perCraft, "N0"));
}

void EquipmentCraftRecipeDetailsUIComponent::OnCreate() {
    if (adsSpeedUpButton) {
        adsSpeedUpButton->SetActive(false);
    }
    craftButton->OnClick.Subscribe(this, [this] { currentState.OnCraftClick(internalState.SelectedAmount); });
    // These callbacks are set once. OnStateChanges and OnRender edit the other fields of these
    // four children one at a time; giving them a whole new state there would drop the callbacks.
    UpdateComponent(slider)->OnChange = {this, &EquipmentCraftRecipeDetailsUIComponent::OnSliderChange};
    UpdateComponent(currencyButton)->OnClick = {this, [this] { currentState.OnCurrencySpeedUpClick(); }};
    UpdateComponent(craftResultProgress)->OnCollect = {this, [this] { currentState.OnCollect(); }};
    UpdateComponent(resultDetails)->OnPreviewClick = {
        this, [this](const Handle<Canvas::RectTransform>& rect) { currentState.OnResultPreviewClick(rect); }};
}

// OnDisabled has cleared the recipe id, so the refresh on switching on treats the recipe as new
// and picks the amount afresh. Before the first state has come there is nothing to refresh from.
void EquipmentCraftRecipeDetailsUIComponent::OnEnabled() {
    if (hasState) {
        OnStateChanges();
        ScheduleRender();
    }
}

void EquipmentCraftRecipeDetailsUIComponent::OnDisabled() {
    internalState.SelectedRecipeId = {};
}

void EquipmentCraftRecipeDetailsUIComponent::OnSliderChange(int value) {
    internalState.SelectedAmount = static_cast<std::uint32_t>(Clamp(value, MinCraftsCount, MaxCraftsCount));
    // internalState is written directly here, so the children and the render are refreshed by
    // explicit calls.
    OnStateChanges();
    ScheduleRender();
}

void EquipmentCraftRecipeDetailsUIComponent::OnStateChanges() {
    hasState = true;
    internalState.IsActive = currentState.SelectedRecipeId.Value != 0;
    // OnRender dereferences the context, the recipe configuration and the player items on the
    // strength of IsActive, so a missing one has to clear it before returning.
    if (!internalState.IsActive || !currentState.Context || !currentState.EquipmentCraftRecipe.Config ||
        !currentState.CurrentEquipment || !currentState.PlayerItems.Value) {
        internalState.IsActive = false;
        return;
    }
    const EquipmentCraftContext& context = *currentState.Context;
    // Matches by recipe id alone; whether that craft is still running is read from IsCraftActive
    // and EndTime.
    const bool isCrafted = currentState.CraftProgress.RecipeId == currentState.SelectedRecipeId.Value;
    const Rules::RecipeEntry& recipe = context.RecipeRegistry->Get(currentState.SelectedRecipeId);
    const Rules::EquipmentTierConfig& tier = currentState.CurrentEquipment->TierConfigs.at(
        static_cast<std::size_t>(currentState.EquipmentCraftRecipe.EquipmentTier));
    const int maxIterations = Rules::CraftUtils::GetMaxIterationsCount(*currentState.PlayerItems, recipe);
    // A newly shown recipe starts at the most crafts that the items allow, clamped, so with none
    // affordable the amount is MinCraftsCount. For the same recipe the slider's choice is kept
    // while the items change.
    if (internalState.SelectedRecipeId != currentState.SelectedRecipeId) {
        internalState.SelectedAmount = static_cast<std::uint32_t>(Clamp(maxIterations, MinCraftsCount, MaxCraftsCount));
        internalState.RecipeEntry = &recipe;
        internalState.SelectedRecipeId = currentState.SelectedRecipeId;
        internalState.RequiredFraction = currentState.CurrentEquipment->Fraction;
        internalState.RequiredFractionReputation = tier.RequiredReputation;
    }
    internalState.IsCraftSelected = isCrafted;
    internalState.MaxIterations = maxIterations;

    if (isCrafted) {
        UpdateComponent(timerProgress, {.IsActive = true,
                                        .StartTime = currentState.CraftProgress.NotCollectedStartTime,
                                        .EndTime = currentState.CraftProgress.EndTime,
                                        .TimeProvider = context.TimeProvider,
                                        .PlayerState = currentState.PlayerState});
    }
    // The first result alone gives the picture and the items per craft; the emptiness test is
    // there because front() needs an element.
    const State::Item result = recipe.ResultItems.empty() ? State::Item{} : recipe.ResultItems.front();
    {
        const auto edit = UpdateComponent(resultDetails);
        edit->Item = result;
        edit->Context = currentState.Context;
    }
    const int perCraft = static_cast<int>(result.Count);
    {
        const auto edit = UpdateComponent(slider);
        edit->CurrentValue = static_cast<int>(internalState.SelectedAmount);
        edit->MaxValue = MaxCraftsCount;
        edit->MinValue = MinCraftsCount;
        edit->CountPerStep = perCraft;
    }
    {
        const auto edit = UpdateComponent(requirementItemsContainer);
        edit->RequirementItems = UI::SharedList<Configuration::ItemPrice>(recipe.RequirementItems);
        edit->IsFree = currentState.IsFreeCraft;
        edit->IterationsCount = internalState.SelectedAmount;
        edit->OnItemClick = currentState.OnItemClick;
        edit->PlayerItems = currentState.PlayerItems;
        edit->ItemVisualRegistry = context.ItemVisualRegistry;
    }
    const auto edit = UpdateComponent(craftResultProgress);
    edit->IsCraftSelected = isCrafted;
    edit->IsFreeCraft = currentState.IsFreeCraft;
    edit->SelectedAmount = static_cast<int>(internalState.SelectedAmount);
    edit->MaxIterations = maxIterations;
    edit->CountPerCraft = perCraft;
    edit->EquipmentCraftRecipeConfig = currentState.EquipmentCraftRecipe.Config;
    edit->CraftProgress = currentState.CraftProgress;
    edit->EquipmentTier = currentState.EquipmentTier;
    edit->EquipmentConfig = currentState.CurrentEquipment;
    edit->PlayerTimeState = currentState.PlayerTimeState;
    edit->Context = currentState.Context;
}

void EquipmentCraftRecipeDetailsUIComponent::OnRender() {
    if (!internalState.IsActive) {
        return;
    }
    const EquipmentCraftContext& context = *currentState.Context;
    const State::EquipmentCraftProgress& progress = currentState.CraftProgress;
    const bool isCraftActive = progress.IsCraftActive;
    // A craft can be over and still have IsCraftActive set, so the clock decides. While that flag
    // is set no new craft can start, finished or not.
    const bool isFinished = isCraftActive && progress.EndTime <= context.TimeProvider->Current();
    const bool isOtherCraft = isCraftActive && !internalState.IsCraftSelected;
    const bool isSpeedUp = isCraftActive && internalState.IsCraftSelected && !isFinished;
    const bool isReputationShort = IsReputationShort();
    const bool isTierShort = currentState.EquipmentTier < currentState.EquipmentCraftRecipe.EquipmentTier;
    // A block names the one recipe that may still be crafted; an id of 0 means no block.
    const bool isBlocked = currentState.CraftingBlock->Recipe.Value != 0 &&
                           currentState.CraftingBlock->Recipe != currentState.SelectedRecipeId;

    requiredItemsGroup->SetAlpha(isCraftActive ? disabledRequiredAlpha : defaultRequiredAlpha);
    // The recipe's own running craft is not among the reasons, since the slider is hidden for it
    // below.
    const bool isSliderLocked = isOtherCraft || isTierShort || isReputationShort;
    sliderGroup->SetAlpha(isSliderLocked ? 0.5f : 1.0f);
    sliderGroup->SetInteractable(!isSliderLocked);
    timerProgressRoot->SetActive(internalState.IsCraftSelected);
    sliderRoot->SetActive(!internalState.IsCraftSelected);

    speedUpRoot->SetActive(isSpeedUp);
    if (isSpeedUp) {
        // Speeding up pays for the crafts still in progress: 4 of them at 3 each cost 12. A free
        // craft has the same price computed and marks it through IsFree.
        const Configuration::CurrencyItem& each = currentState.EquipmentCraftRecipe.Config->SpeedUpCost;
        const Configuration::CurrencyItem cost{each.Id,
                                               each.Count * static_cast<std::uint32_t>(progress.InProgressCount)};
        const auto edit = UpdateComponent(currencyButton);
        edit->IsFree = currentState.IsFreeCraft;
        edit->CurrencyItem = cost;
        edit->IsEnoughItems = Rules::IsEnoughCurrency(*currentState.PlayerItems, cost);
        edit->ItemVisualRegistry = context.ItemVisualRegistry;
    }

    bool canCraft = !isCraftActive && !isReputationShort && !isTierShort && !isBlocked;
    // Free crafting lifts the item check alone; a running craft, reputation, tier and block still
    // stop it. The check covers the slider's whole number of crafts, not a single one.
    if (canCraft && !currentState.IsFreeCraft) {
        canCraft = Rules::IsEnoughItems(*currentState.PlayerItems, internalState.RecipeEntry->RequirementItems,
                                        internalState.SelectedAmount);
    }
    craftButton->SetInteractable(canCraft);
    // Short reputation keeps this area visible whatever else holds. For the recipe's own finished
    // craft it shows too, with the button disabled because IsCraftActive is still set.
    craftRoot->SetActive(isReputationShort || (!isSpeedUp && !isTierShort && !isOtherCraft));

    lockToggler->SetVisible(isReputationShort);
    recipeToggler->SetVisible(!isReputationShort);
    if (isReputationShort) {
        const Battle::FractionVisualEntry* fraction =
            context.FractionVisualRegistry->TryGet(internalState.RequiredFraction);
        lockedText->SetText(FormatText(Localize(context, requiredReputationFormatKey),
                                       fraction ? Localize(context, fraction->NameKeyId) : std::string()));
    }
    messageRoot->SetActive(!isReputationShort && (isOtherCraft || isTierShort));
    if (isOtherCraft || isTierShort) {
        // A tier too low comes first, even while another recipe is in work. Past that test
        // isOtherCraft holds, so isFinished speaks of the other recipe's craft.
        const Core::UILocalizationId message = isTierShort  ? needUpgradeMessageKey
                                               : isFinished ? otherCraftFinishedMessageKey
                                                            : otherCraftActiveMessageKey;
        messageText->SetText(Localize(context, message));
    }
}

} // namespace Orvane::Client::Crafting
