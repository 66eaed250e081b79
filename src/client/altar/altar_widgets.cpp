/*
 * Draws the parts of the altar screen from the state that the root passes down, and reports clicks
 * through the callbacks in that state. The progress view splits the chance into a base, a token
 * and a premium part; its state pass works out the token part and its limit, which rendering then
 * reads. The item view shows the wish with its fraction and rarity, and the tab container matches
 * one tab to each altar id. None of these views spends items or changes the stored wish itself.
 */
#include "client/altar/altar_widgets.h"

#include <cmath>

#include "client/common/currency_buttons.h"
#include "client/item_widgets/item_preview_with_info.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/material.h"
#include "rules/client_core/rarity_visual_registry.h"
#include "rules/items/player_items_index.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::Altar {

namespace AltarChance {

// The base is an even share of the fraction's list: four items give 1 / 4 = 0.25, and a single
// item gives 1. A missing or empty list gives 0, which also avoids dividing by zero.
float Base(const Rules::AltarDesiresConfigEntry& altar, Core::FractionId fraction) {
    const auto group = std::ranges::find(altar.FractionToItems, fraction, &Rules::FractionToItems::FractionId);
    if (group == altar.FractionToItems.end() || group->Items.empty()) {
        return 0;
    }
    return 1.0f / static_cast<float>(group->Items.size());
}

// The additional chance is one sum of token and premium gains, so the premium delta is taken out
// once it has been used. A sum of 0.30 with a premium delta of 0.10 leaves 0.20 from tokens.
float TokenPart(float additional, bool isPaidChanceUsed, const Rules::AltarDesiresConfigEntry& altar) {
    return isPaidChanceUsed ? additional - altar.PaidIncreaseCost.Delta : additional;
}

// The most that tokens may add, with room kept for the premium step whether or not it has been
// used. A base of 0.25 and a premium delta of 0.10 leave 0.65.
float TokenLimit(float base, const Rules::AltarDesiresConfigEntry& altar) {
    return 1 - base - altar.PaidIncreaseCost.Delta;
}

// No chance is more than certain: the only item of its list with the premium step on top still shows 100 %.
float ShownTotal(float base, float additional) {
    // Rounding down to whole percents avoids showing more chance than there is: 0.25 + 0.128 =
    // 0.378 is shown as 0.37.
    return Min(std::floor((base + additional) * 100) / 100, 1.0f);
}

} // namespace AltarChance

namespace {

const Render::PropertyId BorderMultiplication("_BorderMultiplication");

// Multiplies the count by the number of steps, so the ten-step button shows the total that the
// root charges.
Configuration::CurrencyItem AsPrice(const Configuration::ItemPrice& price, std::uint32_t times = 1) {
    return {.Id = price.Id, .Count = price.Count * times};
}

} // namespace

void AltarDesiresProgressUIComponent::OnCreate() {
    // The callbacks are set once but read currentState at the click, so they reach the handlers of
    // the latest update.
    paidUpgrade->InitState().OnClick = [this] { currentState.OnPaidChanceUpgradeClick(); };
    tokenUpgrade->InitState().OnClick = [this] { currentState.OnTokenChanceUpgradeClick(1); };
    // This 10 has to agree with the price, the availability, the limit test and the text of the
    // same button further down.
    token10Upgrade->InitState().OnClick = [this] { currentState.OnTokenChanceUpgradeClick(10); };
}

// A limit that is no number lets the token bar show all that was bought; ten steps that would reach the limit are
// refused while one step is allowed until the limit is reached.
void AltarDesiresProgressUIComponent::OnStateChanges() {
    const Rules::AltarDesiresConfigEntry& altar = currentState.AltarDesiresRegistry->Get(currentState.AltarId);
    const float tokens = AltarChance::TokenPart(currentState.AdditionalChance, currentState.IsPaidChanceUsed, altar);
    const float limit = AltarChance::TokenLimit(currentState.BaseChance, altar);
    const float premium = altar.PaidIncreaseCost.Delta;
    const float step = altar.IncreaseCost.Delta;
    // Each bar receives its own part and not a running total, and all three are measured against
    // 1.
    UI::UpdateComponent(
        baseProgressBar,
        {.PlayerState = currentState.PlayerState, .CurrentValue = currentState.BaseChance, .MaxValue = 1});
    UI::UpdateComponent(tokenProgressBar, {.PlayerState = currentState.PlayerState,
                                           .CurrentValue = std::isnan(limit) ? tokens : Min(tokens, limit),
                                           .MaxValue = 1});
    // The bar gets the premium delta whether or not the step was bought; OnRender tells the two
    // cases apart by colour and by the enabled and disabled roots.
    UI::UpdateComponent(paidProgressBar,
                        {.PlayerState = currentState.PlayerState, .CurrentValue = Min(premium, 1.0f), .MaxValue = 1});

    Rules::IPlayerItems& items = *currentState.PlayerItems;
    const bool free = items.IsFree(Rules::ScreenType::AltarDesires);
    const Configuration::ItemPrice& token = altar.IncreaseCost.Item;
    const std::uint32_t held = Rules::GetItemCount(items, token.Id);
    {
        const auto edit = UI::UpdateComponent(paidUpgrade);
        edit->CurrencyItem = altar.PaidIncreaseCost.Item;
        edit->IsFree = free;
        edit->IsEnoughItems =
            items.GetCurrencyCount(altar.PaidIncreaseCost.Item.Id) >= altar.PaidIncreaseCost.Item.Count;
        // Once the wish is certain a premium step would take gems for nothing: the drop cannot do better than sure.
        edit->IsDisable = currentState.IsPaidChanceUsed || currentState.BaseChance + currentState.AdditionalChance >= 1;
        edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
    }
    {
        const auto edit = UI::UpdateComponent(tokenUpgrade);
        edit->CurrencyItem = AsPrice(token);
        edit->IsFree = free;
        edit->IsEnoughItems = held >= token.Count;
        // A limit of 0 or less, as with a single item in the list and a premium delta above 0,
        // disables the button before any token is spent.
        edit->IsDisable = tokens >= limit;
        edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
    }
    {
        const auto edit = UI::UpdateComponent(token10Upgrade);
        edit->CurrencyItem = AsPrice(token, 10);
        edit->IsFree = free;
        edit->IsEnoughItems = held >= token.Count * 10;
        // With a step of 0.01 and a limit of 0.65, tokens of 0.425 lead to 0.52 and the button
        // stays enabled. Tokens of 0.575 lead to 0.67 and disable it, although single steps are
        // still allowed.
        edit->IsDisable = std::floor((tokens + 10 * step) * 100) / 100 >= limit;
        edit->ItemVisualRegistry = currentState.ItemVisualRegistry;
    }
    // Passing both values on to OnRender lets the border be drawn from the same numbers that
    // decided the buttons.
    const auto chance = UpdateInternalState();
    chance->CurrentChance = tokens;
    chance->TokenChanceLimit = limit;
}

void AltarDesiresProgressUIComponent::OnRender() {
    const Rules::AltarDesiresConfigEntry& altar = currentState.AltarDesiresRegistry->Get(currentState.AltarId);
    const bool paid = currentState.IsPaidChanceUsed;
    paidPartImage->SetColor(paid ? activeColor : disableColor);
    paidPartEnableRoot->SetActive(paid);
    paidPartDisableRoot->SetActive(!paid);
    const float limit = internalState.TokenChanceLimit;
    // This is the share of the token limit and not of the whole chance: 0.325 of 0.65 fills half.
    // A limit of 0 or less gives an empty border instead of a division by zero. Min holds the
    // share at 1 when more was bought than the limit allows, which can follow from a wish in a
    // fraction with a higher base.
    const float filled = limit > 0 ? Min(internalState.CurrentChance, limit) / limit : 0;
    tokenPartImage->OwnMaterial().SetFloat(BorderMultiplication, filled * BorderMultiplicationLimit);
    chanceText->SetText(
        FormatText(chanceMask, AltarChance::ShownTotal(currentState.BaseChance, currentState.AdditionalChance)));
    chanceText->SetColor(paid ? paidChanceColor : defaultChanceColor);
    const std::string& increase = currentState.LocalizationProvider->GetLocalizedString(buttonIncreaseTextId);
    paidIncreaseText->SetText(FormatText(increase, altar.PaidIncreaseCost.Delta));
    tokenIncreaseText->SetText(FormatText(increase, altar.IncreaseCost.Delta));
    token10IncreaseText->SetText(FormatText(increase, altar.IncreaseCost.Delta * 10));
}

void AltarDesiresDecorationUIComponent::OnRender() {
    const Battle::AltarDesiresVisualEntry* visual =
        currentState.AltarDesiresVisualRegistry->TryGet(currentState.AltarId);
    for (const Handle<Canvas::Image>& decoration : decorations) {
        // White as the fallback keeps the decorations from retaining the colour of the altar shown
        // before.
        decoration->SetColor(visual ? visual->DecorationColor : Colors::White);
    }
}

void AltarDesiresItemUIComponent::OnCreate() {
    itemPreview->InitState().OnClick = [this](const Handle<ItemWidgets::ItemPreviewWithInfoUIComponent>& item) {
        // An empty handle has no item to show a tooltip for, so such a click is dropped.
        if (item) {
            currentState.OnItemClick(*item);
        }
    };
    // The sign gives the direction, and the root does the wrapping at either end of the list.
    nextItemButton->OnClick.Subscribe(this, [this] { currentState.OnItemStep(+1); });
    prevItemButton->OnClick.Subscribe(this, [this] { currentState.OnItemStep(-1); });
    nextFractionButton->OnClick.Subscribe(this, [this] { currentState.OnFractionStep(+1); });
    prevFractionButton->OnClick.Subscribe(this, [this] { currentState.OnFractionStep(-1); });
}

void AltarDesiresItemUIComponent::OnStateChanges() {
    // The wish need not be an item that the player owns, so a single piece with the altar's rarity
    // is made up for the preview.
    const State::Item wish{.Id = currentState.ItemId,
                           .Count = 1,
                           .Rarity = static_cast<std::uint16_t>(currentState.RarityType),
                           .Durability = 1};
    const auto edit = UI::UpdateComponent(itemPreview);
    edit->Item = wish;
    edit->Preview = currentState.Previews;
    UI::UpdateComponent(decorationsView, {.AltarId = currentState.AltarId,
                                          .AltarDesiresVisualRegistry = currentState.AltarDesiresVisualRegistry});
}

void AltarDesiresItemUIComponent::OnRender() {
    const Configuration::ILocalizationProvider& texts = *currentState.LocalizationProvider;
    if (const Battle::FractionVisualEntry* fraction =
            currentState.FractionVisualRegistry->TryGet(currentState.FractionId)) {
        fractionNameText->SetText(texts.GetLocalizedString(fraction->NameKeyId));
        // A fraction without a colour of its own keeps the text's.
        if (fraction->AltarNameColor.a > 0) {
            fractionNameText->SetColor(fraction->AltarNameColor);
        }
    }
    const Rules::ItemVisualEntry* visual = currentState.Previews.ItemVisualRegistry->TryGet(currentState.ItemId);
    // The name is that of rank 0. An item without a visual entry clears the name instead of
    // leaving the former one.
    const std::string& name = visual ? texts.GetLocalizedString(visual->GetByRank(0).NameStringId) : std::string();
    epicItemName->SetText(name);
    legendaryItemName->SetText(name);
    // Both labels carry the name, but the altar's rarity decides which one is visible; for any
    // other rarity both are hidden.
    epicItemName->Owner().SetActive(currentState.RarityType == Core::RarityType::Epic);
    legendaryItemName->Owner().SetActive(currentState.RarityType == Core::RarityType::Legendary);
    vfxBackgroundImage->SetColor(currentState.RarityProvider->GetVisualByTypeOrDefault(currentState.RarityType).Color);
    if (const Battle::AltarDesiresVisualEntry* altar =
            currentState.AltarDesiresVisualRegistry->TryGet(currentState.AltarId)) {
        starImage->SetReference(altar->ItemBackground);
    }
}

void AltarDesiresTabUIComponent::OnCreate() {
    // The id is read at the click, so a tab whose state has moved to another altar reports that
    // altar.
    button->OnClick.Subscribe(this, [this] { currentState.OnClick(currentState.AltarId); });
}

void AltarDesiresTabUIComponent::OnRender() {
    if (const Battle::AltarDesiresVisualEntry* visual =
            currentState.AltarDesiresVisualRegistry->TryGet(currentState.AltarId)) {
        tabIcon->SetReference(visual->Icon);
        tabIcon->SetColor(visual->TabColor);
    }
    // The selected tab takes no clicks, so it does not select the same altar again.
    button->SetInteractable(!currentState.IsSelected);
}

void AltarDesiresTabsContainerUIComponent::OnStateChanges() {
    // This has to run before the loop, which reads the views and the ids with the same index and
    // so needs as many ids as views.
    GetOrCreateItemViews(currentState.AltarIds.Count());
    for (int index = 0; index < views.Count(); ++index) {
        UI::UpdateComponent(views[index], {.IsSelected = currentState.AltarIds[index] == currentState.SelectedId,
                                           .AltarId = currentState.AltarIds[index],
                                           .OnClick = currentState.OnTabClick,
                                           .AltarDesiresVisualRegistry = currentState.AltarDesiresVisualRegistry});
    }
}

// The marker follows the selected tab, or the first when none is, once the layout has placed them.
void AltarDesiresTabsContainerUIComponent::OnRender() {
    if (views.Count() == 0) {
        return;
    }
    int selected =
        FindIndex(currentState.AltarIds.Elements(), [&](Core::AltarId id) { return id == currentState.SelectedId; });
    // An id that is not found gives -1, which is raised to 0. The early return above ensures that
    // there is a first view to point at.
    selected = Max(selected, 0);
    if (tabsSelectionUIComponent) {
        // The marker gets a pointer to the tab's own rect, so it refers to that tab's position and
        // not to a copy.
        UI::UpdateComponent(tabsSelectionUIComponent)->TargetRect = &views[selected].Rect();
    }
    const Battle::AltarDesiresVisualEntry* visual =
        currentState.AltarDesiresVisualRegistry->TryGet(currentState.AltarIds[selected]);
    // The marker and both images are optional, so each is tested by itself, and a missing altar
    // look leaves the colours unchanged.
    if (visual && tabSelectionImage) {
        tabSelectionImage->SetColor(visual->TabColor);
    }
    if (visual && tabEmissionImage) {
        tabEmissionImage->SetColor(visual->TabEmissionColor);
    }
}

} // namespace Orvane::Client::Altar
