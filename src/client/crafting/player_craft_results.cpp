/*
 * Fills the panels that show what the selected recipe gives: a single item, a set, and the set's
 * crafting controls. OnStateChanges turns ids into registry entries, feeds the child components
 * and keeps what it found in the internal state; OnRender then copies that into icons, texts and
 * visibility. Both steps return early while there is nothing to show, and the widgets keep their
 * last contents. The entry pointers in the internal state are borrowed from the registries.
 */
#include "client/crafting/player_craft_results.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/crafting/crafting_recipe.h"
#include "client/crafting/player_craft_lists.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_parameters_utils.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_provider.h"
#include "core/numbers/numbers_utils.h"
#include "platform/base/text/number_format.h"
#include "platform/canvas/image.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/recipe_custom_visual_registry.h"
#include "rules/items/player_items_index.h"
#include "ui/progress/cooldown_ui_component.h"

namespace Orvane::Client::Crafting {

namespace {

// Shared by the item and the set panel, which differ in how they treat tier 0. With showZero the
// badge is shown for 0 and 3 but not for -1; without it, 3 is shown while 0 and -1 are not.
void ShowTier(int tier, bool showZero, SceneObject& root, Canvas::Text& text, Canvas::Image& background,
              const Battle::TierVisualRegistry* tiers) {
    const bool isShown = showZero ? tier >= 0 : tier > 0;
    root.SetActive(isShown);
    // The background is switched through its own owner, so it need not lie under root in the
    // layout.
    background.Owner().SetActive(isShown);
    text.SetText(Core::NumbersUtils::ToRoman(tier));
    // Without a registry the background keeps the colour it has.
    if (tiers) {
        background.SetColor(tiers->GetColorByTier(tier));
    }
}

} // namespace

void PlayerCraftResultItemDescriptionUIComponent::OnCreate() {
    // The button is optional. The lambda reads currentState at the moment of the click, so it
    // calls the callback of the latest state, not the one present at creation.
    if (previewRecipeButton) {
        previewRecipeButton->OnClick.Subscribe(this, [this] { currentState.OnResultPreviewClick(infoRectTarget); });
    }
}

void PlayerCraftResultItemDescriptionUIComponent::OnStateChanges() {
    const State::Item& item = currentState.Item;
    if (item.Id.Value == 0 || !currentState.Registries) {
        return;
    }
    const Tooltips::ItemDetailedInfoRegistries& registries = *currentState.Registries;
    const Configuration::ILocalizationProvider& localization = *registries.localizationProvider;
    const Configuration::ItemEntry& entry = registries.itemRegistry->Get(item.Id);
    const Rules::ItemVisualEntry& visual = registries.itemVisualRegistry->Get(item.Id);
    const Rules::ItemInfoVisualEntry& infoVisuals = registries.itemInfoVisualRegistry->GetSingleton();
    std::vector<Battle::ItemInfoAttribute> rows = Tooltips::ItemParametersUtils::GetBaseParametersInfoAttributes(
        item, entry, infoVisuals, *registries.unitParametersProvider, registries.Base(), localization, false);
    // Stats are collected in a vector of their own, so that rows stays as it was when there are
    // none, and they follow the base values when there are some.
    std::vector<Battle::ItemInfoAttribute> stats;
    if (Tooltips::ItemParametersUtils::TryGetStatsInfoAttributes(
            item, *registries.statVisualRegistry, *registries.itemStatsRegistry, *registries.itemStatEnchantRegistry,
            *registries.itemModifierStatRegistry, localization, stats)) {
        rows.insert(rows.end(), stats.begin(), stats.end());
    }
    // Gives rows away; it must not be read after this line.
    UpdateComponent(attributes)->Attributes = UI::SharedList<Battle::ItemInfoAttribute>(std::move(rows));
    std::vector<Tooltips::ItemInfoParameter> list = Tooltips::ItemParametersUtils::CollectParameters(
        item, entry, infoVisuals, *registries.armorRegistry, *registries.presetSlotVisualRegistry,
        *registries.itemStatEnchantRegistry, localization, false);
    // The category is left out when the item has none, when the registry is absent, or when no
    // parameter comes back for it.
    if (entry.Category.Value != 0 && currentState.CategoryVisualRegistry) {
        if (auto category = Tooltips::ItemParametersUtils::GetCategoryParameter(entry, infoVisuals,
                                                                                *currentState.CategoryVisualRegistry)) {
            // Goes to the front, so the category leads the other parameters.
            list.insert(list.begin(), *category);
        }
    }
    // Taken after the category has been added, so an item whose only parameter is its category
    // still shows the block.
    const bool hasParameters = !list.empty();
    {
        const auto edit = UpdateComponent(parameters);
        edit->Parameters.SetData(list);
        edit->LocalizationProvider = registries.localizationProvider.Lock();
    }
    const auto edit = UpdateInternalState();
    edit->HasParameters = hasParameters;
    // Null for a fraction without an entry, which is why OnRender tests it before use.
    edit->FractionVisualEntry = registries.fractionVisualRegistry->TryGet(entry.Fraction);
    // Name and icon depend on the rank, so the same item can look different at another rank.
    // OnRender also uses this pointer as the sign that an item has been resolved.
    edit->ItemVisualParameters = &visual.GetByRank(item.Rank);
    edit->Tier = entry.Tier;
}

void PlayerCraftResultItemDescriptionUIComponent::OnRender() {
    // The second test covers a render that comes before OnStateChanges has got through to its end.
    if (currentState.Item.Id.Value == 0 || !internalState.ItemVisualParameters) {
        return;
    }
    parametersRoot->SetActive(internalState.HasParameters);
    itemIcon->SetReference(internalState.ItemVisualParameters->Icon);
    nameText->SetText(currentState.Registries->localizationProvider->GetLocalizedString(
        internalState.ItemVisualParameters->NameStringId));
    ShowTier(internalState.Tier, false, *tierRoot, *tierText, *tierBackground, currentState.TierVisualRegistry.Get());
    if (internalState.FractionVisualEntry) {
        fractionIcon->SetReference(internalState.FractionVisualEntry->IconReference);
    }
    // A single item shows no number: a count of 1 hides the text, a count of 5 shows it.
    countText->Owner().SetActive(currentState.Item.Count > 1);
    countText->SetText(FormatNumber(currentState.Item.Count, "N0"));
}

void PlayerCraftResultSetDescriptionUIComponent::OnStateChanges() {
    const Rules::RecipeCustomVisualEntry* custom =
        currentState.RecipeCustomVisualRegistry ? currentState.RecipeCustomVisualRegistry->TryGet(currentState.RecipeId)
                                                : nullptr;
    // A recipe without a custom visual is not a set, so there is nothing to derive for it here.
    if (!custom || !currentState.Registries) {
        return;
    }
    const Tooltips::ItemDetailedInfoRegistries& registries = *currentState.Registries;
    const Rules::ItemInfoVisualEntry& infoVisuals = registries.itemInfoVisualRegistry->GetSingleton();
    // Copied into the list type that both helper calls below are given.
    const State::ItemList items(currentState.Items.begin(), currentState.Items.end());
    std::vector<Battle::ItemInfoAttribute> rows = Tooltips::ItemParametersUtils::CollectParameters(
        items, *registries.itemRegistry, infoVisuals, *registries.unitParametersProvider, registries.Base(),
        *registries.localizationProvider);
    // Has to be read before the next line moves rows away, after which its contents are
    // unspecified.
    const bool hasParameters = !rows.empty();
    UpdateComponent(attributes)->Attributes = UI::SharedList<Battle::ItemInfoAttribute>(std::move(rows));
    if (currentState.CategoryVisualRegistry) {
        const auto edit = UpdateComponent(parameters);
        edit->Parameters.SetData(Tooltips::ItemParametersUtils::GetCategoryParameter(
            items, *registries.itemRegistry, infoVisuals, *currentState.CategoryVisualRegistry));
        edit->LocalizationProvider = registries.localizationProvider.Lock();
    }
    const auto edit = UpdateInternalState();
    edit->HasParameters = hasParameters;
    edit->InfoEntry = custom;
}

void PlayerCraftResultSetDescriptionUIComponent::OnRender() {
    // Name, icon, fraction and tier come from the set's own entry, not from any of its items.
    const Rules::RecipeCustomVisualEntry* entry = internalState.InfoEntry;
    if (!entry || !currentState.Registries) {
        return;
    }
    const Tooltips::ItemDetailedInfoRegistries& registries = *currentState.Registries;
    parametersRoot->SetActive(internalState.HasParameters);
    nameText->SetText(registries.localizationProvider->GetLocalizedString(entry->NameStringId));
    groupIcon->SetReference(entry->Icon);
    if (const Battle::FractionVisualEntry* fraction = registries.fractionVisualRegistry->TryGet(entry->Fraction)) {
        fractionIcon->SetReference(fraction->IconReference);
    }
    // A set of tier 0 still shows its badge, empty.
    ShowTier(entry->Tier, true, *tierRoot, *tierText, *tierBackground, currentState.TierVisualRegistry.Get());
}

void PlayerCraftRecipeSetUIComponent::OnCreate() {
    // The callbacks of the items and the button are set once, here. They go through currentState
    // when clicked, and OnStateChanges edits only other fields of these components, so they stay
    // in place.
    UpdateComponent(items)->OnClick = {this, [this](Handle<ItemWidgets::ItemPreviewWithInfoUIComponent> preview) {
                                           currentState.OnItemClick(std::move(preview));
                                       }};
    UpdateComponent(currencyButton)->OnClick = {this, [this] { currentState.OnCurrencyCraftClick(); }};
}

void PlayerCraftRecipeSetUIComponent::OnStateChanges() {
    // PlayerItems wraps a pointer that may be null, and the code below reads through it.
    if (currentState.SelectedRecipe.Value == 0 || !currentState.Context || !currentState.PlayerItems.Value) {
        return;
    }
    const PlayerCraftContext& context = *currentState.Context;
    const Rules::RecipeEntry& recipe = context.RecipeRegistry->Get(currentState.SelectedRecipe);
    const Rules::PlayerCraftRecipeEntry& playerRecipe =
        context.PlayerCraftRecipeRegistry->Get(currentState.SelectedRecipe);
    // Worked out once and used twice, for the internal state and for the currency button, so that
    // the two agree.
    const bool canCraft = HasRequiredItems(currentState.PlayerItems, recipe);
    {
        // Each edit has a block of its own, so it is over before the next component is edited.
        const auto edit = UpdateInternalState();
        edit->RecipeEntry = &recipe;
        edit->PlayerCraftRecipe = &playerRecipe;
        // The message doubles as the flag: an empty text means that the recipe is not blocked.
        edit->IsBlocked = !currentState.BlockedMessage.empty();
        edit->CanCraft = canCraft;
    }
    {
        const auto edit = UpdateComponent(items);
        edit->Items = UI::SharedList<State::Item>(recipe.ResultItems);
        edit->Preview = context.Preview;
    }
    // The timer gets the craft times that the screen set, and is active only while a craft runs.
    UpdateComponent(timerProgress, {.IsActive = currentState.CraftState.IsCrafting,
                                    .StartTime = currentState.CraftState.StartCraftTime,
                                    .EndTime = currentState.CraftState.EndCraftTime,
                                    .TimeProvider = currentState.TimeProvider,
                                    .PlayerState = currentState.PlayerState});
    const Configuration::CurrencyItem& price = playerRecipe.CurrencyPrice;
    // An id of 0 means no price in currency. OnRender tests the same id to hide the button, so
    // whatever a recipe without a price needs must be set above this return.
    if (price.Id.Value == 0) {
        return;
    }
    const auto edit = UpdateComponent(currencyButton);
    // A free craft stays enabled even when items are missing.
    edit->IsFree = currentState.PlayerItems->IsFree(currentState.SelectedRecipe);
    edit->CurrencyItem = price;
    // Compares currency only: with a price of 20, holding 20 is enough and 19 is not. Too little
    // currency does not disable the button, since IsDisable looks at the items.
    edit->IsEnoughItems = currentState.PlayerItems->GetCurrencyCount(price.Id) >= price.Count;
    // A currency craft takes the recipe's items too: without them it is not offered.
    edit->IsDisable = !edit->IsFree && !canCraft;
    edit->ItemVisualRegistry = context.ItemVisualRegistry;
}

void PlayerCraftRecipeSetUIComponent::OnRender() {
    // PlayerCraftRecipe is null until a recipe has been resolved, and its price is read below.
    if (currentState.SelectedRecipe.Value == 0 || !internalState.PlayerCraftRecipe) {
        return;
    }
    const bool isBlocked = internalState.IsBlocked;
    // The two togglers are opposites, so either the reason for the block or the recipe is visible.
    blockToggler->SetVisible(isBlocked);
    recipeToggler->SetVisible(!isBlocked);
    blockedText->SetText(currentState.BlockedMessage);
    // Progress takes the place of the buttons for as long as the craft runs.
    progressRoot->SetActive(currentState.CraftState.IsCrafting);
    buttonsRoot->SetActive(!currentState.CraftState.IsCrafting);
    currencyCraft->SetVisible(!isBlocked && internalState.PlayerCraftRecipe->CurrencyPrice.Id.Value != 0);
}

} // namespace Orvane::Client::Crafting
